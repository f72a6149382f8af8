#!/usr/bin/env bash
# Builds the Debian package from a build tree, installs it into a scratch root (dpkg -x; also
# dpkg -i when run as root) and starts the installed program from outside the source tree:
# `reelhall --version` and a screenshot run on the offscreen driver.
#   scripts/test-package.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
scripts/install-deps.sh dpkg-dev  # dpkg-shlibdeps finds the package's library dependencies
cmake --build "$build" -j4 --target reelhall
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB -B "$scratch/package" > "$scratch/cpack.log") || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/package/reelhall_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb --info "$deb" | sed -n 's/^ *\(Depends\|Recommends\):/  \1:/p'

dpkg -x "$deb" "$scratch/root"
for file in usr/bin/reelhall usr/share/reelhall/machines usr/share/reelhall/art \
            usr/share/applications/reelhall.desktop usr/share/icons/hicolor/scalable/apps/reelhall.svg; do
  [ -e "$scratch/root/$file" ] || { echo "missing from the package: /$file"; exit 1; }
done
if command -v desktop-file-validate > /dev/null; then desktop-file-validate "$scratch/root/usr/share/applications/reelhall.desktop"; fi

# From a folder that is not the source tree, with a data folder of its own.
run() {
  (cd "$scratch" && REELHALL_DATA_DIR="$scratch/data" XDG_CONFIG_HOME="$scratch/config" SDL_VIDEODRIVER=offscreen \
     SDL_AUDIODRIVER=dummy "$@")
}
# `program` must read its content from `content`, and draw the lobby from it.
check_screenshot() {
  local program=$1 content=$2
  run "$program" --version
  run "$program" --seed 4 play --software --screenshot "$scratch/shot.png" --after 1 2>&1 | tee "$scratch/play.log"
  grep -qx "\[info\] Content from $content" "$scratch/play.log" ||
    { echo "$program did not read its content from $content"; exit 1; }
  if grep -q "^\[error\]" "$scratch/play.log"; then echo "$program logged errors"; exit 1; fi
  # A frame of the lobby is far larger than an empty one: the art was found and drawn.
  local size
  size=$(stat -c %s "$scratch/shot.png")
  [ "$size" -gt 50000 ] || { echo "the screenshot of $program is only $size bytes"; exit 1; }
  echo "screenshot from $program: $size bytes"
  rm -f "$scratch/shot.png"
}
check_screenshot "$scratch/root/usr/bin/reelhall" "$scratch/root/usr/share/reelhall"

if [ "$(id -u)" = 0 ]; then
  apt-get install -y "$deb" > "$scratch/apt.log" || { cat "$scratch/apt.log"; exit 1; }
  check_screenshot /usr/bin/reelhall /usr/share/reelhall
  dpkg -r reelhall > /dev/null
fi
echo "package installs and starts"
