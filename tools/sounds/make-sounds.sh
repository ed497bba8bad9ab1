#!/usr/bin/env bash
# Synthesises every game sound with sox and encodes it as MP3 with lame.
#
#   tools/sounds/make-sounds.sh [--check] [RESOURCES_DIR]
#
# Writes RESOURCES_DIR/nav_sounds/*.mp3 and RESOURCES_DIR/sounds/*.mp3 (default: resources/ of
# this repository). With --check it makes everything in a scratch folder and compares it byte for
# byte with the committed files instead. Each sound is built from tones, noise and envelopes,
# normalised to a peak of -3 dBFS, given short edge fades, and encoded as 44.1 kHz mono CBR MP3
# without an encoder tag, so that a second run gives the same bytes. sox runs in repeatable mode
# (-R), which seeds its noise generators with a fixed number.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
resources="${1:-$root/resources}"

# The tools are needed only to remake the sounds, never to build, play or test.
"$root/scripts/install-deps.sh" sox libsox-fmt-mp3 lame

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [ "$check" -eq 1 ]; then
  out="$work/out"
else
  out="$resources"
fi
mkdir -p "$out/nav_sounds" "$out/sounds"

SR=44100
# sox in repeatable mode, no dither, errors only.
sx() { sox -R -D -V1 "$@"; }

# tone PIECE LENGTH SYNTH... [-- EFFECTS...]: one synthesised piece, mono at SR.
# Sweeps of non-sine waves use ":" (linear): sox 14.4's "/" sweep turns a falling sawtooth,
# triangle or square into a DC level.
tone() {
  local piece="$1" len="$2"
  shift 2
  local synth=() effects=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    synth+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  effects=("$@")
  sx -n -r "$SR" -c 1 -b 16 "$work/$piece.wav" synth "$len" "${synth[@]}" "${effects[@]}"
}

# decay PIECE LENGTH RANGE_DB: multiplies a piece by an exponential decay over LENGTH seconds.
# The exp wave of synth rises for 1 % of one cycle and falls by RANGE_DB over the rest.
decay() {
  local piece="$1" len="$2" range="$3"
  local freq
  freq="$(awk -v l="$len" 'BEGIN { printf "%.6f", 1 / l }')"
  sx "$work/$piece.wav" "$work/$piece.d.wav" synth "$len" exp amod "$freq" 0 0 1 "$((range / 2))"
  mv "$work/$piece.d.wav" "$work/$piece.wav"
}

# at PIECE SECONDS NEW: NEW is PIECE delayed by SECONDS of silence.
at() { sx "$work/$1.wav" "$work/$3.wav" pad "$2"; }

# mix NEW PIECE...: NEW is the sum of the pieces (each at the same weight).
mix() {
  local new="$1"
  shift
  if [ $# -eq 1 ]; then
    cp "$work/$1.wav" "$work/$new.wav"
    return
  fi
  local inputs=()
  for piece in "$@"; do inputs+=("$work/$piece.wav"); done
  sx -m "${inputs[@]}" "$work/$new.wav"
}

# join NEW PIECE...: NEW is the pieces one after another.
join() {
  local new="$1"
  shift
  local inputs=()
  for piece in "$@"; do inputs+=("$work/$piece.wav"); done
  sx "${inputs[@]}" "$work/$new.wav"
}

# fx PIECE EFFECTS...: applies sox effects to a piece in place.
fx() {
  local piece="$1"
  shift
  sx "$work/$piece.wav" "$work/$piece.fx.wav" "$@"
  mv "$work/$piece.fx.wav" "$work/$piece.wav"
}

# finish PIECE FOLDER NAME [FADE_IN FADE_OUT]: normalise, fade the edges and encode. The peak
# goes to -3 dBFS; a sound whose RMS level is then above MAX_RMS_DB (steady tones) is turned down
# to it, so that no sound is much louder than the others.
MAX_RMS_DB=-13
finish() {
  local piece="$1" folder="$2" name="$3" fin="${4:-0.003}" fout="${5:-0.02}"
  sx "$work/$piece.wav" "$work/$piece.p.wav" highpass 15 gain -n -3 fade q "$fin" -0 "$fout" gain -n -3
  local rms cut
  rms="$(sox "$work/$piece.p.wav" -n stats 2>&1 | awk '/RMS lev dB/ { print $4 }')"
  cut="$(awk -v r="$rms" -v m="$MAX_RMS_DB" 'BEGIN { printf "%.2f", (r > m) ? m - r : 0 }')"
  sx "$work/$piece.p.wav" "$work/$piece.n.wav" gain "$cut"
  lame --quiet -t --noreplaygain -q 2 -m m -b 96 "$work/$piece.n.wav" "$out/$folder/$name.mp3"
}

# ---------------------------------------------------------------------------------------------
# nav_sounds: the short interface sounds.

# button: a soft, bright tick.
tone btn_tone 0.07 sine 2400/1300
decay btn_tone 0.07 50
tone btn_noise 0.012 whitenoise -- highpass 3000
decay btn_noise 0.012 40
mix button btn_tone btn_noise
finish button nav_sounds button 0.001 0.01

# placetile: a short wooden knock as a tile lands on a square.
tone knock_body 0.14 sine 460/190
decay knock_body 0.14 50
tone knock_click 0.03 brownnoise -- lowpass 2500
decay knock_click 0.03 40
mix placetile knock_body knock_click
finish placetile nav_sounds placetile 0.001 0.02

# bubble: a rising bloop for the score bubble.
tone bubble 0.18 sine 320/1100 -- fade h 0.02 -0 0.08
finish bubble nav_sounds bubble 0.002 0.03

# err: two falling buzzes, clearly "no".
tone err_1 0.16 square 233 -- lowpass 1800 fade q 0.005 -0 0.03
tone err_2 0.22 square 175 -- lowpass 1500 fade q 0.005 -0 0.08
tone err_gap 0.05 sine 0 -- vol 0
join err err_1 err_gap err_2
finish err nav_sounds err 0.002 0.03

# gong: inharmonic partials with their own decays and a little room. The lowest partial sits at
# 220 Hz so that a phone's small speaker still carries the body of the sound.
gong_parts=()
i=0
for partial in "220 80" "331 76" "463 70" "597 66" "748 60" "977 56" "1291 50" "1663 44"; do
  set -- $partial
  tone "gong_$i" 2.2 sine "$1"
  decay "gong_$i" 2.2 "$2"
  gong_parts+=("gong_$i")
  i=$((i + 1))
done
tone gong_strike 0.04 pinknoise -- lowpass 1200
decay gong_strike 0.04 40
mix gong "${gong_parts[@]}" gong_strike
fx gong reverb 30 50 60 trim 0 2.2
finish gong nav_sounds gong 0.002 0.3

# greenjump: a springy jump upwards.
tone jump_up 0.22 sine 230/760 -- fade h 0.01 -0 0.05
tone jump_ring 0.16 sine 760/700
decay jump_ring 0.16 50
join greenjump jump_up jump_ring
finish greenjump nav_sounds greenjump 0.002 0.04

# yellowrotate: a quick ratchet of ticks speeding up as the tiles turn.
rot_parts=()
i=0
for t in 0 0.07 0.125 0.17 0.205 0.235 0.26; do
  tone "rot_tick_$i" 0.03 triangle 1500 -- highpass 700
  decay "rot_tick_$i" 0.03 46
  at "rot_tick_$i" "$t" "rot_at_$i"
  rot_parts+=("rot_at_$i")
  i=$((i + 1))
done
tone rot_sweep 0.3 sine 500/900 -- vol 0.3
mix yellowrotate "${rot_parts[@]}" rot_sweep
finish yellowrotate nav_sounds yellowrotate 0.002 0.04

# ---------------------------------------------------------------------------------------------
# sounds: the completion celebrations.

# takeoff: a rocket lifting off, rumble and a rising whine, five seconds long.
tone takeoff_rumble 5 brownnoise -- lowpass 500
tone takeoff_hiss 5 pinknoise -- highpass 1500 lowpass 6000 vol 0.35
tone takeoff_whine 5 sine 180/1300 -- vol 0.18
mix takeoff takeoff_rumble takeoff_hiss takeoff_whine
fx takeoff fade q 0.4 -0 0.8
finish takeoff sounds takeoff 0.05 0.3

# wee: a long sliding whistle for the falling figure.
tone wee 3.5 sine 1500/520 -- tremolo 6 25 fade q 0.15 -0 0.5
finish wee sounds wee 0.05 0.2

# para_sound: the chute opening with a soft whump.
tone para_air 0.7 pinknoise -- lowpass 900
decay para_air 0.7 40
tone para_thump 0.35 sine 110/55
decay para_thump 0.35 40
mix para_sound para_air para_thump
finish para_sound sounds para_sound 0.01 0.1

# A burst of "ha" syllables: laugh PIECE COUNT PITCH_FROM PITCH_TO.
laugh() {
  local piece="$1" count="$2" from="$3" to="$4"
  local len
  len="$(awk -v n="$count" 'BEGIN { printf "%.3f", n * 0.19 }')"
  local rate
  rate="$(awk -v l="$len" -v n="$count" 'BEGIN { printf "%.4f", n / l }')"
  tone "${piece}_voice" "$len" sawtooth "$from:$to" -- bandpass 850 1.2q bandpass 1300 0.6q \
    tremolo "$rate" 95
  # The breathy "h" that goes with each syllable.
  tone "${piece}_breath" "$len" pinknoise -- bandpass 1800 0.8q tremolo "$rate" 90 vol 0.5
  mix "$piece" "${piece}_voice" "${piece}_breath"
  fx "$piece" fade q 0.02 -0 0.12
}

# lol: giggles and laughs for the drift down, six seconds.
laugh lol_1 6 330 250
laugh lol_2 5 300 230
laugh lol_3 7 360 260
laugh lol_4 6 280 210
tone lol_gap 0.25 sine 0 -- vol 0
join lol lol_1 lol_gap lol_2 lol_gap lol_3 lol_gap lol_4
fx lol pad 0 0.2
finish lol sounds lol 0.02 0.4

# engine1..engine4: an engine revving, each longer and higher than the one before.
engine() {
  local piece="$1" len="$2" from="$3" to="$4"
  tone "${piece}_saw" "$len" sawtooth "$from:$to" -- lowpass 1100 overdrive 6 tremolo 22 50
  tone "${piece}_noise" "$len" brownnoise -- lowpass 400 vol 0.4
  mix "$piece" "${piece}_saw" "${piece}_noise"
  fx "$piece" fade q 0.08 -0 0.3
}
engine engine1 1.0 55 90
finish engine1 sounds engine1 0.02 0.2
engine engine2 1.5 55 120
finish engine2 sounds engine2 0.02 0.2
engine engine3 2.0 55 150
finish engine3 sounds engine3 0.02 0.3
engine engine4_a 1.3 55 160
engine engine4_b 2.3 90 210
join engine4 engine4_a engine4_b
finish engine4 sounds engine4 0.02 0.4

# goose1..goose5: honks of different pitch and length, some double.
honk() {
  local piece="$1" len="$2" from="$3" to="$4"
  tone "$piece" "$len" sawtooth "$from:$to" -- bandpass 1100 0.9q overdrive 8 \
    fade q 0.02 -0 0.06
}
honk goose1 0.32 420 360
finish goose1 sounds goose1 0.005 0.03
honk goose2_a 0.18 470 430
honk goose2_b 0.26 450 380
tone goose_gap 0.07 sine 0 -- vol 0
join goose2 goose2_a goose_gap goose2_b
finish goose2 sounds goose2 0.005 0.03
honk goose3 0.42 340 290
finish goose3 sounds goose3 0.005 0.03
honk goose4 0.25 520 480
finish goose4 sounds goose4 0.005 0.03
honk goose5_a 0.2 380 350
honk goose5_b 0.2 400 360
honk goose5_c 0.3 360 300
join goose5 goose5_a goose_gap goose5_b goose_gap goose5_c
finish goose5 sounds goose5 0.005 0.03

# laugh_clap: a laugh over a little round of applause.
clap_parts=()
i=0
for t in 0.05 0.31 0.55 0.82 1.06 1.33 1.57 1.86 2.1 2.37 2.6; do
  tone "clap_$i" 0.05 whitenoise -- bandpass 1600 1.5q
  decay "clap_$i" 0.05 44
  at "clap_$i" "$t" "clap_at_$i"
  clap_parts+=("clap_at_$i")
  i=$((i + 1))
done
mix claps "${clap_parts[@]}"
laugh lc_laugh_1 7 340 260
laugh lc_laugh_2 6 310 240
tone lc_gap 0.2 sine 0 -- vol 0
join lc_laugh lc_laugh_1 lc_gap lc_laugh_2
mix laugh_clap claps lc_laugh
fx laugh_clap trim 0 3 fade q 0 -0 0.5
finish laugh_clap sounds laugh_clap 0.005 0.2

# ex_quelbarin_spinner: a whirring spin rising in pitch.
tone spinner 1.2 triangle 300/1400 -- tremolo 18 70 fade q 0.1 -0 0.35
finish spinner sounds ex_quelbarin_spinner 0.02 0.1

# ex_sevrolith_woosh: air rushing past.
tone woosh_a 0.8 pinknoise -- bandpass 1400 1.0q
tone woosh_b 0.8 pinknoise -- bandpass 700 1.0q vol 0.6
mix woosh woosh_a woosh_b
fx woosh fade h 0.3 -0 0.5
finish woosh sounds ex_sevrolith_woosh 0.01 0.05

# vt_fireworks_cheering: a crowd cheering under the fireworks, with a few rising whoops.
tone crowd 8 pinknoise -- bandpass 1000 0.5q tremolo 0.4 35
tone crowd_low 8 brownnoise -- lowpass 600 tremolo 0.3 30 vol 0.5
whoop_parts=()
i=0
for w in "0.6 420 780" "1.9 500 900" "3.1 380 700" "4.4 460 880" "5.6 520 940"; do
  set -- $w
  tone "whoop_$i" 0.5 sine "$2/$3" -- fade h 0.1 -0 0.2 vol 0.25
  at "whoop_$i" "$1" "whoop_at_$i"
  whoop_parts+=("whoop_at_$i")
  i=$((i + 1))
done
mix cheering crowd crowd_low "${whoop_parts[@]}"
fx cheering fade q 0.6 -0 1.8
finish cheering sounds vt_fireworks_cheering 0.05 0.3

# fireworks_launch: a rocket whistling up.
tone launch_whistle 0.9 sine 700/2600 -- fade q 0.05 -0 0.25
tone launch_hiss 0.9 whitenoise -- highpass 2500 vol 0.25 fade q 0.02 -0 0.5
mix fireworks_launch launch_whistle launch_hiss
finish fireworks_launch sounds fireworks_launch 0.005 0.05

# fireworks_explode: a boom with a crackling tail.
tone boom_low 1.4 brownnoise -- lowpass 500
decay boom_low 1.4 56
tone boom_crack 1.4 whitenoise -- highpass 2000 tremolo 27 90 vol 0.5
decay boom_crack 1.4 44
tone boom_thump 0.3 sine 90/40
decay boom_thump 0.3 40
mix fireworks_explode boom_low boom_crack boom_thump
fx fireworks_explode reverb 20 50 50 trim 0 1.4
finish fireworks_explode sounds fireworks_explode 0.002 0.2

# vt_cavalry_fire: a bright pop and shimmer as a sparkling cloud appears.
tone spark_pop 0.08 sine 900/2400
decay spark_pop 0.08 40
tone spark_shimmer 0.6 sine 3000/3600 -- tremolo 31 80
decay spark_shimmer 0.6 44
at spark_shimmer 0.04 spark_shimmer_at
mix cavalry_fire spark_pop spark_shimmer_at
finish cavalry_fire sounds vt_cavalry_fire 0.002 0.05

# vt_cavalry: galloping hooves under a brassy call, six seconds.
hoof_parts=()
i=0
t=0.0
while awk -v t="$t" 'BEGIN { exit !(t < 5.6) }'; do
  for off in 0 0.11 0.22; do
    tone "hoof_$i" 0.05 brownnoise -- lowpass 900
    decay "hoof_$i" 0.05 40
    at "hoof_$i" "$(awk -v t="$t" -v o="$off" 'BEGIN { printf "%.3f", t + o }')" "hoof_at_$i"
    hoof_parts+=("hoof_at_$i")
    i=$((i + 1))
  done
  t="$(awk -v t="$t" 'BEGIN { printf "%.3f", t + 0.5 }')"
done
mix hooves "${hoof_parts[@]}"
fx hooves gain -n -6
note_parts=()
i=0
# start, pitch, length: an arpeggio call, answered and then held.
for n in "0.5 C5 0.2" "0.75 E5 0.2" "1.0 G5 0.2" "1.25 C6 0.45" "1.85 G5 0.2" "2.1 C6 0.7" \
  "3.2 E5 0.2" "3.45 G5 0.2" "3.7 C6 0.2" "3.95 E6 1.2"; do
  set -- $n
  tone "note_$i" "$3" sawtooth "$2" -- lowpass 1800 lowpass 1800 fade q 0.03 -0 0.06
  at "note_$i" "$1" "note_at_$i"
  note_parts+=("note_at_$i")
  i=$((i + 1))
done
mix bugle "${note_parts[@]}"
fx bugle gain -n -4
mix cavalry hooves bugle
fx cavalry trim 0 6 fade q 0.1 -0 0.8
finish cavalry sounds vt_cavalry 0.02 0.3

if [ "$check" -eq 1 ]; then
  status=0
  for file in "$out"/nav_sounds/*.mp3 "$out"/sounds/*.mp3; do
    rel="${file#"$out"/}"
    if ! cmp -s "$file" "$resources/$rel"; then
      echo "make-sounds: $rel differs from what the tool makes" >&2
      status=1
    fi
  done
  [ "$status" -eq 0 ] && echo "make-sounds: every committed sound is what the tool makes"
  exit "$status"
fi
echo "make-sounds: wrote $(ls "$out"/nav_sounds/*.mp3 "$out"/sounds/*.mp3 | wc -l) sounds"
