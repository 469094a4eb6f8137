#!/bin/sh
# Checks the content generator: two runs give identical bytes, the default game starts headless
# with a clean load-error log, and the tunes loop without a seam.
# Usage: check_content.sh CONTENTGEN TELUM SOURCE_DIR
set -eu
gen="$1"; telum="$2"; src="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$gen" --with-text "$work/a" >/dev/null
"$gen" --with-text "$work/b" >/dev/null
diff -r "$work/a" "$work/b" >/dev/null || { echo "generator output differs between runs"; exit 1; }
# The committed text files are what the generator writes.
diff -r -x '*.png' -x '*.wav' -x 'score.txt' -x 'error.txt' -x '.contentgen-stamp' "$work/a/data" "$src/game/data" ||
  { echo "committed text data differs from the generator's"; exit 1; }
"$telum" --game-dir "$work/a" --headless --frames 120 >/dev/null
printf 'Load error check\n\nJIKI ALL OK\nENEMY ALL OK\nSHOT ALL OK\nDISP ALL OK\nEFFECT ALL OK\nPLUS EFFECT ALL OK\nBGM ALL OK\n\nERROR_LIST MENU\n\nMENU ALL OK\n' > "$work/expected"
diff "$work/expected" "$work/a/data/error.txt" || { echo "load-error log not clean"; exit 1; }
# The tunes loop without a seam (checked where python3 is at hand).
if command -v python3 >/dev/null 2>&1; then
  python3 "$src/tests/contentgen/loop_check.py" "$work/a" || { echo "a tune's loop has a seam"; exit 1; }
fi
echo "content OK"
