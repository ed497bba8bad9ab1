#!/usr/bin/env bash
# Plays one whole game on the real program and reports its CPU share and private memory.
#
#   scripts/measure-play.sh [program] [display]
#
# program: the built game (default build/default/vontaro); display: a free X display number for
# the virtual screen (default 96). Needs Xvfb and xdotool. The program runs at 480x639 on the
# SDL software renderer with a fresh documents folder; the script clicks from the social-network
# question to the first tutorial game, lays P L A N E from the start square to the end square,
# plays it (the game's celebration runs), and taps DONE for the completed game's panel. Every 0.2 s it reads /proc/<pid>/stat (user + system
# time) and /proc/<pid>/smaps_rollup (Anonymous, Private_Clean + Private_Dirty, Rss).
#
# Output: one line per phase (menus, game, move, completed) with its CPU share of one core, then the
# peak and final anonymous, private and resident memory in MiB. Set VT_MEASURE_SHOTS=DIR to keep a
# screenshot of the window at the end of each phase (ImageMagick's import) to check the clicks
# landed. The step waits are generous for a loaded machine; the phases are measured as timed.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/vontaro}
display=":${2:-96}"
shots=${VT_MEASURE_SHOTS:-}
work=$(mktemp -d)
samples="$work/samples"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done

DISPLAY=$display SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy \
  "$program" --resources resources --documents "$work/documents" --size 480x639 \
  >"$work/program.log" 2>&1 &
game=$!
pids+=("$game")

window=""
for _ in $(seq 200); do
  window=$(DISPLAY=$display xdotool search --name '^Vontaro$' 2>/dev/null | head -1 || true)
  [[ -n $window ]] && break
  sleep 0.05
done
[[ -n $window ]] || { echo "no window" >&2; cat "$work/program.log" >&2; exit 1; }

ticks=$(getconf CLK_TCK)
# One sample: seconds since start, CPU seconds, anonymous KiB, private KiB, resident KiB.
sample() {
  local stat rollup
  stat=$(cat "/proc/$game/stat" 2>/dev/null) || return 0
  rollup=$(cat "/proc/$game/smaps_rollup" 2>/dev/null) || return 0
  local fields=(${stat##*) })
  local cpu=$(((fields[11] + fields[12])))
  awk -v t="$(date +%s.%N)" -v cpu="$cpu" -v hz="$ticks" '
    /^Rss:/ {rss = $2} /^Anonymous:/ {anon = $2}
    /^Private_Clean:/ {pc = $2} /^Private_Dirty:/ {pd = $2}
    END {printf "%s %.3f %d %d %d\n", t, cpu / hz, anon, pc + pd, rss}' <<<"$rollup"
}
(while kill -0 "$game" 2>/dev/null; do sample >>"$samples"; sleep 0.2; done) &
pids+=($!)

x() { DISPLAY=$display xdotool "$@" >/dev/null 2>&1 || true; }
tap() { x mousemove --window "$window" "$1" "$2" click 1; sleep "${3:-1.5}"; }
drag() {
  x mousemove --window "$window" "$1" "$2" mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    x mousemove --window "$window" $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8))
  done
  sleep 0.05
  x mouseup 1
  sleep 0.3
}
declare -a marks=()
mark() {
  marks+=("$1 $(date +%s.%N)")
  if [[ -n $shots ]]; then mkdir -p "$shots" && DISPLAY=$display import -window "$window" "$shots/$1.png"; fi
}

mark start
sleep 12                   # loading, then the social-network question
tap 240 507                # MENU
tap 240 204                # JOURNEYS
tap 240 187                # the first journey
tap 232 256                # its first level
tap 240 240                # its first game
tap 240 370 2              # PLAY: the tutorial text
tap 240 454 3              # OK: the board
mark menus
rack=(60 112 163 214 265)
cells=(126 182 238 294 350)
for i in 0 1 2 3 4; do drag "${rack[i]}" 494 "${cells[i]}" 246; done
sleep 1
mark game
tap 240 602 4              # PLAY: the word covers the end square: its tiles turn, the game ends
mark move
tap 240 602 12             # DONE: the completed game's panel over the falling tiles
mark completed
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
sleep 0.3

awk -v marks="${marks[*]}" '
  BEGIN {n = split(marks, m, " "); for (i = 1; i < n; i += 2) {name[(i + 1) / 2] = m[i]; at[(i + 1) / 2] = m[i + 1]}; phases = n / 2}
  {t[NR] = $1; cpu[NR] = $2; anon[NR] = $3; priv[NR] = $4
   if ($3 > peakAnon) peakAnon = $3; if ($4 > peakPriv) peakPriv = $4; if ($5 > peakRss) peakRss = $5
   rss[NR] = $5}
  END {
    for (p = 2; p <= phases; ++p) {
      first = 0; last = 0
      for (i = 1; i <= NR; ++i) { if (t[i] >= at[p - 1] && !first) first = i; if (t[i] <= at[p]) last = i }
      if (first && last > first)
        printf "%-12s %5.1f s  CPU %5.1f %% of a core\n", name[p], t[last] - t[first],
               100 * (cpu[last] - cpu[first]) / (t[last] - t[first])
    }
    printf "whole run    %5.1f s  CPU %5.1f %% of a core\n", t[NR] - t[1], 100 * (cpu[NR] - cpu[1]) / (t[NR] - t[1])
    printf "anonymous    peak %6.1f MiB  at the end %6.1f MiB\n", peakAnon / 1024, anon[NR] / 1024
    printf "private      peak %6.1f MiB  at the end %6.1f MiB\n", peakPriv / 1024, priv[NR] / 1024
    printf "resident     peak %6.1f MiB  at the end %6.1f MiB (shared library pages included)\n", peakRss / 1024, rss[NR] / 1024
  }' "$samples"
