#!/usr/bin/env bash
# Reads the #include lines of src/, tests/, tools/, bench/ and app/ and names every include that
# points up the layers (base <- engine <- plugins <- foundation <- model <- graphics <- social <-
# game <- menus <- startup <- app). Also:
# - the engine core is platform-neutral: no engine backend (headless/, sdl/, curl/), SDL or libcurl
#   header in it; a backend sees the core and itself; the layers above the engine never pick a
#   backend (the program does);
# - the model includes no engine or SDL header, neither directly nor through the foundation headers
#   it includes;
# - a test folder includes its own layer and those below it; a suite may pick an engine backend to
#   run on; a tests/support header counts as the highest layer it reaches;
# - the content tools see the model and what lies below it.
# Exits 1 when it names anything.
#   scripts/check-layers.sh [source root]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

files=$(find src tests tools bench app -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) \
        2>/dev/null | LC_ALL=C sort)
# file:line:include-text, one line per include.
includes=$(printf '%s\n' "$files" | xargs grep -n -H -E '^[[:space:]]*#[[:space:]]*include' || true)

{ printf '%s\n' "$files"; echo "--"; printf '%s\n' "$includes"; } | LC_ALL=C awk '
BEGIN {
  n = split("base engine plugins foundation model graphics social game menus startup", names, " ")
  for (i = 1; i <= n; i++) rank[names[i]] = i - 1
  rank["engine/headless"] = 1.5; rank["engine/sdl"] = 1.5; rank["engine/curl"] = 1.5
  TOP = 100; TOOLS_MAX = rank["model"]
  part = 1
}
part == 1 && $0 == "--" { part = 2; next }
part == 1 { exists[$0] = 1; next }

# The layer a file lives in: a layer name, "support", "top" (app, bench, whole-program tests) or
# "tools".
function layerOf(path,   p, k) {
  k = split(path, p, "/")
  if (p[1] == "src" || p[1] == "tests") {
    if (p[1] == "tests" && p[2] == "support") return "support"
    if (p[2] == "engine" && k > 3 && (p[3] == "headless" || p[3] == "sdl" || p[3] == "curl"))
      return "engine/" p[3]
    if (p[2] in rank) return p[2]
    return "top"
  }
  if (p[1] == "tools") return "tools"
  return "top"
}
function isBackend(l) { return l ~ /^engine\// }
function dirOf(path) { sub(/\/[^\/]*$/, "", path); return path }
# The file a quoted include names: from src/, tests/ or the including file s folder.
function resolve(from, inc,   local) {
  if (("src/" inc) in exists) return "src/" inc
  if (("tests/" inc) in exists) return "tests/" inc
  local = dirOf(from) "/" inc
  if (local in exists) return local
  return ""
}

{
  # file:line:text
  file = $0; sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2)
  line = rest; sub(/:.*/, "", line)
  text = substr(rest, length(line) + 2)
  count[file]++
  k = count[file]
  incLine[file, k] = line
  if (match(text, /"[^"]+"/)) {
    incText[file, k] = substr(text, RSTART + 1, RLENGTH - 2)
    incFile[file, k] = resolve(file, incText[file, k])
    incSys[file, k] = ""
  } else if (match(text, /<[^>]+>/)) {
    incText[file, k] = substr(text, RSTART + 1, RLENGTH - 2)
    incFile[file, k] = ""
    incSys[file, k] = incText[file, k]
  }
}

# The highest layer a tests/support header reaches, backends aside, and the header that takes it
# there (in supportVia).
function supportRank(f,   k, t, l, r, best) {
  if (f in supportMemo) return supportMemo[f]
  supportMemo[f] = -1
  best = -1; supportVia[f] = ""
  for (k = 1; k <= count[f]; k++) {
    t = incFile[f, k]
    if (t == "") continue
    l = layerOf(t)
    if (l == "support") r = supportRank(t)
    else if (isBackend(l) || l == "top" || l == "tools") continue
    else r = rank[l]
    if (r > best) { best = r; supportVia[f] = (l == "support" ? supportVia[t] : incText[f, k]) }
  }
  supportMemo[f] = best
  return best
}

# The chain by which a foundation or base header reaches an engine or SDL header; "" if none.
function engineChain(f,   k, t, l, c) {
  if (f in chainMemo) return chainMemo[f]
  chainMemo[f] = ""
  for (k = 1; k <= count[f]; k++) {
    if (incSys[f, k] ~ /^SDL/) { chainMemo[f] = "<" incSys[f, k] ">"; return chainMemo[f] }
    t = incFile[f, k]
    if (t == "") continue
    l = layerOf(t)
    if (l == "engine" || isBackend(l)) { chainMemo[f] = incText[f, k]; return chainMemo[f] }
    if (l == "foundation" || l == "base") {
      c = engineChain(t)
      if (c != "") { chainMemo[f] = incText[f, k] " -> " c; return chainMemo[f] }
    }
  }
  return ""
}

function report(f, k, why) {
  printf "%s:%s: includes %s: %s\n", f, incLine[f, k], incText[f, k], why
  found++
}

END {
  found = 0
  for (f in count) files[++nf] = f
  # A stable order: by path.
  for (i = 2; i <= nf; i++) {
    v = files[i]
    for (j = i - 1; j >= 1 && files[j] > v; j--) files[j + 1] = files[j]
    files[j + 1] = v
  }
  for (i = 1; i <= nf; i++) {
    f = files[i]
    home = layerOf(f)
    if (home == "support" || home == "top") continue
    isTest = (f ~ /^tests\//)
    for (k = 1; k <= count[f]; k++) {
      sys = incSys[f, k]
      if (sys != "") {
        if (f ~ /^src\/engine\// && !isBackend(home) && (sys ~ /^SDL/ || sys ~ /^curl\//))
          report(f, k, "the engine core is platform-neutral")
        else if (f ~ /^src\/model\// && sys ~ /^SDL/)
          report(f, k, "the model includes no SDL header")
        continue
      }
      t = incFile[f, k]
      if (t == "") continue
      target = layerOf(t)
      if (target == "support") {
        r = supportRank(t)
        if (r > rank[home] && !(home == "tools" && r <= TOOLS_MAX))
          report(f, k, "it reaches " supportVia[t] ", above " home)
        continue
      }
      if (target == "top" || target == "tools") {
        if (dirOf(t) != dirOf(f)) report(f, k, "a layer never includes a program s or a tool s header")
        continue
      }
      if (home == "tools") {
        if (isBackend(target) || rank[target] > TOOLS_MAX)
          report(f, k, "the content tools see the model and the layers below it")
        continue
      }
      if (isBackend(target)) {
        if (target == home) continue
        if (isTest && home != "engine" && !isBackend(home)) continue
        if (isTest && home == "engine" && target == "engine/headless") continue
        if (isBackend(home)) report(f, k, "a backend sees the engine core and itself")
        else if (home == "engine" && isTest) report(f, k, "the engine core s tests run on the headless backend")
        else if (home == "engine") report(f, k, "the engine core is platform-neutral")
        else report(f, k, "the program picks the engine backend, not " home)
        continue
      }
      if (rank[target] > rank[home]) {
        report(f, k, target " is above " home)
        continue
      }
      if (home == "model" && !isTest) {
        if (target == "engine") report(f, k, "the model includes no engine header")
        else if (target == "foundation" || target == "base") {
          c = engineChain(t)
          if (c != "") report(f, k, "the model reaches an engine header through it: " c)
        }
      }
    }
  }
  if (found) {
    printf "check-layers: %d include(s) against the layers\n", found
    exit 1
  }
  print "check-layers: every include points down the layers"
}'
