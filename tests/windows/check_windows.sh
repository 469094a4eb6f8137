#!/bin/sh
# The Windows zip under Wine, in a fresh Wine prefix: every recorded replay of tests/replays/
# verifies (the same state hashes as on Linux), a fighter saved through the maker with a Japanese
# name is written and listed as on Linux, a battle's score enters its ranking with its replay, and
# a battle plays its sound.
# Usage: check_windows.sh ZIP SOURCE_DIR
set -eu
zip="$1"
src="$2"
case "$zip" in /*) ;; *) zip="$PWD/$zip" ;; esac
work="$(mktemp -d)"
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
wine=wine
command -v wine64 >/dev/null 2>&1 && wine=wine64

(cd "$work" && unzip -q "$zip")
game_zip="$(ls -d "$work"/telum-*-windows-x64)"
exe="$game_zip/telum.exe"
failed=0
fail() { echo "FAILED: $*"; failed=$((failed + 1)); }

# a fresh copy of the zip's game folder
fresh() {  # NAME
  rm -rf "$work/$1"
  cp -r "$game_zip/game" "$work/$1"
}
# the pass after a script's last numbered line
passes() { awk '$1 ~ /^[0-9]+$/ && $1 + 0 > max { max = $1 + 0 } END { print max + 1 }' "$1"; }

echo "windows: making the Wine prefix"
"$wine" wineboot --init >/dev/null 2>&1 || true

"$wine" "$exe" --version > "$work/version.txt" 2>&1 || fail "telum.exe --version"
grep -q "^telum " "$work/version.txt" || fail "telum.exe --version printed: $(cat "$work/version.txt")"

for replay in "$src"/tests/replays/*.txt; do
  name="$(basename "$replay" .txt)"
  fresh "$name"
  cp "$replay" "$work/$name.input"
  if "$wine" "$exe" --game-dir "$work/$name" --headless --no-draw --input "$work/$name.input" \
      --frames "$(passes "$replay")" > "$work/$name.log" 2>&1; then
    echo "windows: replay $name verified"
  else
    fail "replay $name under Wine: $(tail -3 "$work/$name.log")"
  fi
done

# the last boss's replay ranks: its ranking row and the row's replay are written
heron="$work/heron"
[ -f "$heron/data/enemy/heron/score.txt" ] || fail "heron's ranking was not written"
[ -f "$heron/data/enemy/heron/score-replays/9th.txt" ] || fail "the ranked row's replay was not kept"
[ -f "$heron/replays/last.txt" ] || fail "replays/last.txt was not written"

# the maker: a fighter named 表示 (0x95 0x5C in Shift-JIS) saved and listed
fresh maker
printf '%s\n' "10 press LSHIFT" "20 press DOWN" "24 press DOWN" "30 press LSHIFT" "120 type 表示" \
  "120 press LSHIFT" "130 press UP" "134 press LSHIFT" "140 press UP" "144 press LSHIFT" \
  "150 press UP" "154 press LSHIFT" "160 press UP" "164 press LSHIFT" "170 press DOWN" \
  "174 press LSHIFT" > "$work/maker.input"
"$wine" "$exe" --game-dir "$work/maker" --headless --no-draw --input "$work/maker.input" \
  --frames 200 --dump-state "$work/maker.json" > "$work/maker.log" 2>&1 ||
  fail "the maker run under Wine: $(tail -3 "$work/maker.log")"
[ -f "$work/maker/data/jiki/表示.txt" ] || fail "the fighter file data/jiki/表示.txt was not written"
# the list line holds the Shift-JIS name, with '\' between folders as the maker writes it
printf 'load=data\\jiki\\\225\134\216\246.txt\n' > "$work/line.txt"
tail -1 "$work/maker/data/load/jiki.txt" | cmp -s - "$work/line.txt" ||
  fail "the fighter list's last line is $(tail -1 "$work/maker/data/load/jiki.txt" | od -c | head -2)"
grep -q '"notice": "Saved as data/jiki/表示.txt' "$work/maker.json" ||
  fail "the maker's notice in the state dump: $(grep notice "$work/maker.json")"

# a battle with its sound: not headless (which is silent), on SDL's dummy video and its disk
# audio driver, which writes what the game plays to a file: the tune and the shots are in it
fresh sound
printf '%s\n' "10 press LSHIFT" "60 press LSHIFT" "100 press LSHIFT" "120 press LSHIFT" \
  "140 press LSHIFT" "160 down LSHIFT" "240 press X" > "$work/sound.input"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" "$wine" "$exe" --game-dir "$work/sound" \
  --input "$work/sound.input" --frames 300 > "$work/sound.log" 2>&1 ||
  fail "the battle with sound under Wine: $(grep -v ALSA "$work/sound.log" | tail -3)"
loud="$(od -An -v -td2 -w2 "$work/sound.raw" 2>/dev/null |
  awk '$1 > 1000 || $1 < -1000 { n++ } END { print n + 0 }')"
if [ "$loud" -lt 10000 ]; then
  fail "the battle played no sound ($loud loud samples)"
else
  echo "windows: the battle sounded ($loud loud samples)"
fi

if [ "$failed" -ne 0 ]; then
  echo "windows: $failed check(s) failed"
  exit 1
fi
echo "windows: every check passed under Wine"
