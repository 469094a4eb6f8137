#!/bin/sh
# An install into a prefix that is then made read-only: the game runs from it with a fresh home,
# makes the player's game folder there, saves a ranking there and writes nothing into the prefix.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
set -eu
build="$1"; src="$2"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/telum share/telum/data/load/jiki.txt share/applications/telum.desktop \
         share/icons/hicolor/256x256/apps/telum.png; do
  [ -e "$prefix/$f" ] || { echo "the install lacks $f"; exit 1; }
done
for f in system.ini check.ini data/error.txt .contentgen-stamp telum.png; do
  [ ! -e "$prefix/share/telum/$f" ] || { echo "the install holds $f"; exit 1; }
done
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$prefix/share/applications/telum.desktop"
fi
chmod -R a-w "$prefix"
# (root writes into read-only folders anyway: the listing catches any write)
listing() { find "$prefix" -printf '%p %s %T@\n' | sort; }
listing > "$work/before"

mkdir "$work/home" "$work/elsewhere"
cd "$work/elsewhere"
# the recorded battle against Heron ends in a game over whose score enters the ranking
env -u XDG_DATA_HOME HOME="$work/home" "$prefix/bin/telum" --headless --no-draw \
  --input "$src/tests/replays/heron.txt" --frames 3000 ||
  { echo "the installed game did not play the recorded battle"; exit 1; }
player="$work/home/.local/share/telum"
[ -f "$player/data/load/jiki.txt" ] || { echo "no player folder in $player"; exit 1; }
[ -s "$player/data/enemy/heron/score.txt" ] || { echo "no ranking saved in $player"; exit 1; }
[ -f "$player/system.ini" ] || { echo "no settings saved in $player"; exit 1; }

# XDG_DATA_HOME, when set, holds it instead
XDG_DATA_HOME="$work/xdg" HOME="$work/home" "$prefix/bin/telum" --headless --frames 30
[ -f "$work/xdg/telum/data/load/jiki.txt" ] || { echo "XDG_DATA_HOME not used"; exit 1; }

listing > "$work/after"
diff "$work/before" "$work/after" || { echo "the game wrote into its prefix"; exit 1; }
[ -z "$(ls -A "$work/elsewhere")" ] || { echo "the game wrote into the current folder"; exit 1; }
echo "install OK"
