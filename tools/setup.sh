#!/usr/bin/env bash
# Installs every Debian package Zorvalune needs to build, test and run, and
# unpacks the third-party sources that are built with the game's own flags
# (Bullet) into the cache outside the tree.
# Quiet, non-interactive and idempotent: when everything is present it does nothing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  clang libclang-rt-14-dev clang-format clang-tidy
  libsdl2-dev libsdl2-mixer-dev
  libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  dpkg-dev libglm-dev nlohmann-json3-dev libsqlite3-dev
  libstb-dev libcli11-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core tzdata jq gnuplot-nox
  g++-aarch64-linux-gnu qemu-user
  openjdk-17-jdk-headless junit4
)

# Bullet is compiled from Debian's source package, pinned, so that every
# processor runs the same physics (see cmake/bullet/CMakeLists.txt).
BULLET_VERSION=3.24+dfsg-2
CACHE_DIR=${ZORVALUNE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvalune}
BULLET_DIR=$CACHE_DIR/bullet-${BULLET_VERSION%-*}

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Source packages come from the same archive the machine installs from: a
# deb-src twin of each deb entry, added once.
add_source_entries() {
  local list=/etc/apt/sources.list.d/zorvalune-src.sources
  [ -f "$list" ] || [ -f "${list%.sources}.list" ] && return 0
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$list" >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $SUDO tee "${list%.sources}.list" >/dev/null
  fi
  $SUDO apt-get update -qq
}

if [ ! -f "$BULLET_DIR/src/btBulletDynamicsAll.cpp" ]; then
  echo "setup: unpacking bullet $BULLET_VERSION into $BULLET_DIR"
  add_source_entries
  mkdir -p "$CACHE_DIR"
  (cd "$CACHE_DIR" && apt-get source -qq "bullet=$BULLET_VERSION" >/dev/null 2>&1) ||
    { echo "setup: apt-get source bullet=$BULLET_VERSION failed" >&2; exit 1; }
fi

