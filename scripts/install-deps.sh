#!/bin/sh
# Installs the Debian packages that the build, the tests and the game need.
# Only missing packages are installed; the package lists are refreshed once
# before installing because a fresh machine may have none.
set -eu

PACKAGES="
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libgl-dev libepoxy-dev libopenal-dev
  zlib1g-dev libcurl4-openssl-dev libjsoncpp-dev libstb-dev libutf8proc-dev
  libenet-dev libssl-dev
  clang libclang-rt-14-dev
  unifont
  xvfb xauth xdotool imagemagick mesa-utils libgl1-mesa-dri
  python3 openssl ca-certificates
  iproute2 util-linux
"

missing=""
for p in $PACKAGES; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
  esac
done

[ -z "$missing" ] && exit 0

echo "installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
