#!/usr/bin/env bash
# Checks that the C++ lines changed since a base revision are as clang-format writes them (the
# repo's .clang-format). Only the changed lines are judged, so an old file that is not yet
# formatted does not fail a change that touches one line of it; a moved file counts as changed
# only where its text changed. The working tree is compared, so uncommitted changes count too.
#   scripts/check-format.sh [base]
# The base is, when not given: the merge base with main (or origin/main); on main itself, or where
# there is no main, the commit before HEAD. On a clone that shows no parent of HEAD (a shallow
# clone of one commit) there is nothing to compare and it says so; the first commit of a history
# has every line changed.
# CLANG_FORMAT names the program (default clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-clang-format}"
command -v "$clang_format" >/dev/null || { echo "check-format: $clang_format not found"; exit 1; }

base="${1:-}"
if [ -z "$base" ]; then
  for ref in main origin/main; do
    if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
      merge_base=$(git merge-base HEAD "$ref" || true)
      if [ -n "$merge_base" ] && [ "$merge_base" != "$(git rev-parse HEAD)" ]; then
        base="$merge_base"
      fi
      break
    fi
  done
fi
if [ -z "$base" ]; then
  if git rev-parse -q --verify "HEAD~1^{commit}" >/dev/null; then
    base="HEAD~1"
  elif [ "$(git rev-parse --is-shallow-repository)" = "true" ]; then
    echo "check-format: no parent of HEAD in this shallow clone; nothing to compare"
    exit 0
  else
    # The first commit: every line is new. The empty tree is the base.
    base=$(git hash-object -t tree /dev/null)
  fi
fi
echo "check-format: lines changed since $(git rev-parse --short "$base")"

# file -> --lines=first:last arguments, from the hunks of a diff with no context lines.
declare -A ranges=()
file=""
while IFS= read -r line; do
  case "$line" in
    "+++ b/"*) file="${line#+++ b/}" ;;
    "+++ "*) file="" ;;
    "@@ "*)
      [ -n "$file" ] || continue
      added="${line#@@ -* +}"
      added="${added%% @@*}"
      first="${added%%,*}"
      count=1
      [ "$added" != "$first" ] && count="${added#*,}"
      [ "$count" -eq 0 ] && continue
      ranges[$file]+=" --lines=$first:$((first + count - 1))"
      ;;
  esac
done < <(git diff -M -U0 --no-color --no-ext-diff --diff-filter=AMR "$base" -- \
           '*.cpp' '*.h' '*.hpp' '*.cc')

failed=()
for file in "${!ranges[@]}"; do
  [ -f "$file" ] || continue
  # shellcheck disable=SC2086
  if ! "$clang_format" --dry-run -Werror ${ranges[$file]} "$file"; then
    failed+=("$file")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "check-format: changed lines not as clang-format writes them in ${#failed[@]} file(s):"
  printf '  %s\n' "${failed[@]}" | LC_ALL=C sort
  echo "(git clang-format $base formats only the changed lines)"
  exit 1
fi
echo "check-format: ${#ranges[@]} changed file(s), every changed line formatted"
