#!/usr/bin/env bash
# Speaks every voice message of tools/voices/messages.txt with espeak-ng and encodes the clips as
# MP3 with lame.
#
#   tools/voices/make-voices.sh [--check] [RESOURCES_DIR]
#
# Writes RESOURCES_DIR/messages/<prefix>_<name>_<GS|COMP>.mp3 (default: resources/ of this
# repository) and removes clips that no message names any more. With --check it makes everything
# in a scratch folder and compares it byte for byte with the committed clips instead (espeak-ng is
# repeatable for one version of its data; another version speaks slightly differently, which the
# content tests allow for). Clips are normalised to a peak of -3 dBFS and encoded as mono CBR MP3
# without an encoder tag.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
resources="${1:-$root/resources}"

# The tools are needed only to remake the clips, never to build, play or test.
"$root/scripts/install-deps.sh" espeak-ng sox libsox-fmt-mp3 lame

# The two voices: British English ("en") with a male and a female variant, at a calm pace.
# (espeak-ng 1.51 ignores a variant given after "en-gb", so the plain language name is used.)
MALE_VOICE="en+m3"
FEMALE_VOICE="en+f3"
SPEED=150

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [ "$check" -eq 1 ]; then
  out="$work/out"
else
  out="$resources"
fi
mkdir -p "$out/messages"

sx() { sox -R -D -V1 "$@"; }

# speak VOICE WORDS WAV: one spoken line, with a short lead-in and tail of silence.
speak() {
  espeak-ng -v "$1" -s "$SPEED" -w "$work/raw.wav" "$2"
  sx "$work/raw.wav" "$3" highpass 60 pad 0.05 0.15
}

# encode WAV CLIP: normalise and write messages/CLIP.mp3.
encode() {
  sx "$1" "$work/norm.wav" gain -n -3 fade q 0.005 -0 0.03 gain -n -3
  lame --quiet -t --noreplaygain -q 2 -m m -b 64 "$work/norm.wav" "$out/messages/$2.mp3"
}

made=()
while IFS='|' read -r name kind gold done_words; do
  case "$name" in '' | '#'*) continue ;; esac
  for variant in GS COMP; do
    words="$gold"
    [ "$variant" = COMP ] && words="$done_words"
    case "$kind" in
      voice)
        speak "$MALE_VOICE" "$words" "$work/m.wav"
        encode "$work/m.wav" "M_${name}_${variant}"
        speak "$FEMALE_VOICE" "$words" "$work/f.wav"
        encode "$work/f.wav" "F_${name}_${variant}"
        made+=("M_${name}_${variant}.mp3" "F_${name}_${variant}.mp3")
        ;;
      shared)
        speak "$MALE_VOICE" "$words" "$work/m.wav"
        speak "$FEMALE_VOICE" "$words" "$work/f.wav"
        sx -m "$work/m.wav" "$work/f.wav" "$work/s.wav"
        encode "$work/s.wav" "S_${name}_${variant}"
        made+=("S_${name}_${variant}.mp3")
        ;;
      *)
        echo "make-voices: message $name has the unknown kind '$kind'" >&2
        exit 1
        ;;
    esac
  done
done <"$here/messages.txt"

status=0
if [ "$check" -eq 1 ]; then
  for clip in "${made[@]}"; do
    if ! cmp -s "$out/messages/$clip" "$resources/messages/$clip"; then
      echo "make-voices: messages/$clip differs from what the tool makes" >&2
      status=1
    fi
  done
else
  # Drop clips of messages that are no longer listed.
  for file in "$out"/messages/*.mp3; do
    clip="$(basename "$file")"
    keep=0
    for m in "${made[@]}"; do [ "$m" = "$clip" ] && keep=1; done
    [ "$keep" -eq 1 ] || rm -f "$file"
  done
fi
committed="$(find "$resources/messages" -name '*.mp3' 2>/dev/null | wc -l)"
if [ "$check" -eq 1 ] && [ "$committed" -ne "${#made[@]}" ]; then
  echo "make-voices: messages/ holds $committed clips, the list makes ${#made[@]}" >&2
  status=1
fi
[ "$check" -eq 1 ] && [ "$status" -eq 0 ] && echo "make-voices: every committed clip is what the tool makes"
[ "$check" -eq 1 ] || echo "make-voices: wrote ${#made[@]} clips"
exit "$status"
