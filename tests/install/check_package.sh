#!/bin/sh
# The Debian package: its dependencies are declared, and its game, unpacked anywhere, plays a
# recorded battle headless in a fresh home and keeps its ranking there.
# Usage: check_package.sh PACKAGE.deb SOURCE_DIR
set -eu
deb="$1"; src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 \
              libfontconfig1 fonts-ipafont-gothic; do
  case "$depends" in
    *"$needed"*) ;;
    *) echo "the package does not depend on $needed: $depends"; exit 1 ;;
  esac
done
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/telum usr/share/telum/data/load/jiki.txt usr/share/applications/telum.desktop \
         usr/share/icons/hicolor/256x256/apps/telum.png; do
  [ -e "$work/root/$f" ] || { echo "the package lacks /$f"; exit 1; }
done
mkdir "$work/home"
cd "$work/home"
env -u XDG_DATA_HOME HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$work/root/usr/bin/telum" --headless --input "$src/tests/replays/heron.txt" --frames 3000 ||
  { echo "the unpacked game did not play the recorded battle"; exit 1; }
[ -s "$work/home/.local/share/telum/data/enemy/heron/score.txt" ] ||
  { echo "the unpacked game kept no ranking"; exit 1; }
echo "package OK: $(basename "$deb")"
