#!/usr/bin/env bash
# Prints the length, peak and RMS level of every sound and voice clip, for a quick check of
# loudness and length after a change to the tools.
#
#   tools/sounds/report.sh [RESOURCES_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
resources="${1:-$root/resources}"
"$root/scripts/install-deps.sh" sox libsox-fmt-mp3
printf "%-40s %8s %8s %8s\n" file seconds "peak dB" "RMS dB"
for file in "$resources"/nav_sounds/*.mp3 "$resources"/sounds/*.mp3 "$resources"/messages/*.mp3; do
  [ -e "$file" ] || continue
  stats="$(sox "$file" -n stats 2>&1)"
  printf "%-40s %8.3f %8s %8s\n" "${file#"$resources"/}" "$(soxi -D "$file")" \
    "$(awk '/Pk lev dB/ { print $4 }' <<<"$stats")" "$(awk '/RMS lev dB/ { print $4 }' <<<"$stats")"
done
