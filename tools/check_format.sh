#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from .clang-format's layout.
# Fix with: git ls-files '*.h' '*.cpp' | xargs clang-format -i
set -u
cd "$(dirname "$0")/.."
bad=$(git ls-files '*.h' '*.cpp' '*.hpp' '*.c' | xargs clang-format --dry-run 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: (warning|error)' | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  echo "these files differ from .clang-format (run clang-format -i on them):"
  echo "$bad"
  exit 1
fi
echo "format ok"
