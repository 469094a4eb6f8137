#!/bin/sh
# Checks the content generator: two runs give identical bytes, and the default game starts
# headless with a clean load-error log.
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
echo "content OK"
