#!/usr/bin/env bash
# Keeps the layers pointing one way: app -> platform -> content -> game -> engine.
# Fails when a layer includes a header of a layer above it (game and content
# never see platform/: they reach the outside services through interfaces),
# when one platform includes another, when anything outside engine/physics
# includes Bullet, or when SQLite is used outside engine/storage and
# platform/desktop; and inside game/, when a folder includes one above it in
# the game's own folder order.
set -u
root=${1:-$(dirname "$0")/..}
status=0
check() {  # layer, then the layers it must not include
  local layer=$1; shift
  for above in "$@"; do
    hits=$(grep -rnE "#include\s+[\"<]${above}/" "$root/$layer" 2>/dev/null)
    if [ -n "$hits" ]; then
      echo "$layer must not include $above/:"
      echo "$hits"
      status=1
    fi
  done
}
check engine game content platform app
check game content platform app
check content platform app
check platform app
check platform/desktop platform/android
check platform/android platform/desktop
# Inside game/ the folders depend one way too, in this order from the bottom:
# each folder may include only folders listed before it.
game_order=(core pets data fx services world characters sites boosts ui)
for ((i = 0; i < ${#game_order[@]}; ++i)); do
  check "game/${game_order[i]}" $(printf 'game/%s ' "${game_order[@]:i+1}")
done
for folder in "$root"/game/*/; do
  name=$(basename "$folder")
  if [[ ! " ${game_order[*]} " =~ " $name " ]]; then
    echo "game/$name/ has no place in the game's folder order (tools/check_layers.sh)"
    status=1
  fi
done
# Bullet stays behind engine/physics: nothing else names its headers or the
# physics' internal ones.
hits=$(grep -rnE '#include\s+["<](engine/physics/internal/|bt[A-Za-z]+\.h|Bullet[A-Za-z]+/|LinearMath/)' \
  "$root/game" "$root/content" "$root/platform" "$root/app" "$root/tests" "$root/bench" \
  $(find "$root/engine" -mindepth 1 -maxdepth 1 -type d ! -name physics) 2>/dev/null)
if [ -n "$hits" ]; then
  echo "only engine/physics may include Bullet or engine/physics/internal:"
  echo "$hits"
  status=1
fi
# SQLite stays behind the preference store and the desktop's analytics.db.
hits=$(grep -rnE '#include\s+[<"]sqlite3\.h[>"]' "$root/game" "$root/content" "$root/app" \
  $(find "$root/engine" -mindepth 1 -maxdepth 1 -type d ! -name storage) 2>/dev/null)
if [ -n "$hits" ]; then
  echo "only engine/storage and platform/desktop may include SQLite:"
  echo "$hits"
  status=1
fi
# No desktop-only path outside the platform layer (engine/platform, platform/):
# the display, the home and data folders and the assets are asked of SDL there,
# and asset readers go through Platform::ReadAsset (a phone's assets are inside
# the APK, not files).
hits=$(grep -rnE 'getenv\("(DISPLAY|WAYLAND_DISPLAY|XDG_[A-Z_]+|HOME)"\)|ZORVALUNE_ASSET_DIR' \
  "$root/engine" "$root/game" "$root/content" "$root/app" --include='*.cpp' --include='*.h' 2>/dev/null |
  grep -vE "^$root/(engine/)?platform/")
hits+=$(grep -rnE 'std::(i|o)?fstream' "$root/engine/core" "$root/engine/render" "$root/engine/ui" \
  "$root/engine/audio" "$root/engine/anim" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "desktop-only calls belong in the platform layer (engine/platform, platform/):"
  echo "$hits"
  status=1
fi
[ $status -eq 0 ] && echo "layers ok"
exit $status
