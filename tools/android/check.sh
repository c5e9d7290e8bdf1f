#!/usr/bin/env bash
# Checks what of the Android build can be checked without the Android SDK and
# NDK: (1) android/app/jni/CMakeLists.txt configures and generates the game's
# libmain.so with a stub toolchain (the host's compilers, ANDROID set as the
# NDK's toolchain file sets it), from Debian's sources of the same libraries
# unpacked into the cache (SQLite's amalgamation cannot be had here: an empty
# stand-in serves the configure step); (2) the Java side compiles with the JDK
# against stand-ins of the few Android and SDL classes it uses
# (tools/android/stand-ins) and its tests pass on the desktop's JVM; (3) the
# phone-only native files compile against the JDK's jni.h. The JNI glue itself
# runs in the ctest android_jni_tests (the desktop's JVM through JNI).
# Nothing is compiled for Android: that needs the NDK (android/README.md).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
cache=${ZORVALUNE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvalune}/android-check
mkdir -p "$cache"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Debian's sources of the libraries the Android build fetches.
for pkg in libsdl2 libsdl2-mixer glm nlohmann-json3 cli11 libstb; do
  compgen -G "$cache/$pkg-src/*/CMakeLists.txt" >/dev/null || compgen -G "$cache/$pkg-src/*/stb_image.h" >/dev/null ||
    (mkdir -p "$cache/$pkg-src" && cd "$cache/$pkg-src" && apt-get source -qq "$pkg" >/dev/null 2>&1)
done
src() { find "$cache/$1-src" -mindepth 1 -maxdepth 1 -type d | head -1; }
mkdir -p "$work/sqlite" "$work/ndk/sources/android/cpufeatures"
touch "$work/sqlite/sqlite3.c" "$work/sqlite/sqlite3.h" "$work/ndk/sources/android/cpufeatures/cpu-features.c"
cat >"$work/stub-toolchain.cmake" <<STUB
set(ANDROID TRUE)
set(ANDROID_ABI arm64-v8a)
set(ANDROID_PLATFORM android-24)
set(ANDROID_NDK $work/ndk)
set(CMAKE_ANDROID_NDK $work/ndk)
STUB
bullet=${ZORVALUNE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvalune}/bullet-3.24+dfsg
cmake -S android/app/jni -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/stub-toolchain.cmake" \
  -DFETCHCONTENT_FULLY_DISCONNECTED=ON -DFETCHCONTENT_SOURCE_DIR_SDL2="$(src libsdl2)" \
  -DFETCHCONTENT_SOURCE_DIR_SDL2_MIXER="$(src libsdl2-mixer)" -DFETCHCONTENT_SOURCE_DIR_SQLITE="$work/sqlite" \
  -DFETCHCONTENT_SOURCE_DIR_BULLET="$bullet" -DFETCHCONTENT_SOURCE_DIR_GLM="$(src glm)" \
  -DFETCHCONTENT_SOURCE_DIR_JSON="$(src nlohmann-json3)" -DFETCHCONTENT_SOURCE_DIR_CLI11="$(src cli11)" \
  -DFETCHCONTENT_SOURCE_DIR_STB="$(src libstb)" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; echo "android: the native build does not configure"; exit 1; }
grep -q 'libmain.so' "$work/build/build.ninja" || { echo "android: no libmain.so in the generated build"; exit 1; }
echo "android: the native build configures (libmain.so with SDL2, SDL2_mixer, Bullet, SQLite)"

# The Java side against stand-ins of the platform classes it calls, then its
# test on the desktop's JVM (the ad units' state machine with a scripted network).
stubs=tools/android/stand-ins
junit=/usr/share/java/junit4.jar:/usr/share/java/hamcrest-core.jar
javac -Xlint:all -Werror -d "$work/classes" $(find "$stubs" -name '*.java') $(find android/app/src/main/java -name '*.java')
echo "android: the Java side compiles against stand-ins of android.* and SDLActivity"
javac -Xlint:all -Werror -cp "$work/classes:$junit" -d "$work/test-classes" $(find android/app/src/test/java -name '*.java')
java -cp "$work/classes:$work/test-classes:$junit" org.junit.runner.JUnitCore $(cd android/app/src/test/java &&
  find . -name '*Test.java' | sed 's|^\./||; s|\.java$||; s|/|.|g') >"$work/junit.log" 2>&1 ||
  { cat "$work/junit.log"; echo "android: the Java side's tests fail"; exit 1; }
echo "android: the Java side's tests pass on the desktop's JVM ($(grep -o 'OK ([0-9]* tests)' "$work/junit.log"))"

# The native files that only a phone builds, checked for syntax against the
# JDK's jni.h and the host's SDL headers with the phone's macro set.
jdk=$(dirname "$(dirname "$(readlink -f "$(command -v javac)")")")
for f in engine/net/HttpHeadRequestAndroid.cpp engine/net/HttpHeadRequest.cpp platform/PlatformServices.cpp \
  $(find platform/android -name '*.cpp'); do
  c++ -std=c++20 -fsyntax-only -Wall -Wextra -Werror -D__ANDROID__ -I. -I"$jdk/include" -I"$jdk/include/linux" \
    $(sdl2-config --cflags) "$f" || { echo "android: $f does not compile for a phone"; exit 1; }
done
echo "android: the phone-only native files compile (syntax, against jni.h and SDL's headers)"
