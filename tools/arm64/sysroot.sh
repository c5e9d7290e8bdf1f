#!/usr/bin/env bash
# Unpacks an arm64 sysroot for the cross-build: Debian's arm64 packages of the
# libraries the game links, with everything they depend on, downloaded by apt
# from the archive the machine already uses and unpacked with dpkg -x. Nothing
# is installed on the host: apt runs with a state folder of its own that knows
# only arm64 and an empty list of installed packages.
#   tools/arm64/sysroot.sh DIR      (idempotent: a finished DIR is left as it is)
set -euo pipefail
root=${1:?usage: tools/arm64/sysroot.sh DIR}
[ -f "$root/.complete" ] && exit 0

PACKAGES=(
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libsqlite3-dev libcurl4-openssl-dev
  libglm-dev nlohmann-json3-dev libcli11-dev libstb-dev libstdc++-12-dev
)

apt_dir=$root.apt
rm -rf "$root" "$apt_dir"
mkdir -p "$apt_dir"/{lists/partial,archives/partial,etc/apt.conf.d,etc/preferences.d} "$root"
: >"$apt_dir/status"
# The machine's own deb entries (deb822 or one-line), no source entries.
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  cp /etc/apt/sources.list.d/debian.sources "$apt_dir/etc/debian.sources"
  sources=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/etc")
else
  grep -h '^deb ' /etc/apt/sources.list >"$apt_dir/etc/sources.list"
  sources=(-o Dir::Etc::SourceList="$apt_dir/etc/sources.list" -o Dir::Etc::SourceParts=/dev/null)
fi
apt_opts=(
  -o APT::Architecture=arm64 -o APT::Architectures::=arm64
  -o Dir::State="$apt_dir" -o Dir::State::Lists="$apt_dir/lists" -o Dir::State::status="$apt_dir/status"
  -o Dir::Cache="$apt_dir" -o Dir::Cache::archives="$apt_dir/archives"
  -o Dir::Etc::Parts="$apt_dir/etc/apt.conf.d" -o Dir::Etc::PreferencesParts="$apt_dir/etc/preferences.d"
  -o Debug::NoLocking=1 -o APT::Sandbox::User=root "${sources[@]}"
)
echo "arm64 sysroot: fetching package lists"
apt-get "${apt_opts[@]}" -qq update
echo "arm64 sysroot: downloading ${PACKAGES[*]} and what they need"
apt-get "${apt_opts[@]}" -qq -y --no-install-recommends --download-only install "${PACKAGES[@]}" >/dev/null
for deb in "$apt_dir"/archives/*.deb; do dpkg -x "$deb" "$root"; done
# Absolute symbolic links (libfoo.so -> /lib/aarch64-linux-gnu/libfoo.so.1)
# would point into the host: make them point inside the sysroot.
find "$root" -type l -lname '/*' | while read -r link; do
  target=$(readlink "$link")
  ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$target")" "$link"
done
rm -rf "$apt_dir"
touch "$root/.complete"
echo "arm64 sysroot: $(find "$root" -name '*.so*' | wc -l) libraries in $root"
