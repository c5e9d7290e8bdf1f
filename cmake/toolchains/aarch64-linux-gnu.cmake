# Cross-build for 64-bit ARM Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu) against a sysroot of Debian's arm64 packages
# (tools/arm64/sysroot.sh). The result runs here under qemu-user; it is how the
# desktop proves that a phone's processor plays the same game.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake -DZORVALUNE_SYSROOT=DIR ...
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT ZORVALUNE_SYSROOT)
  set(ZORVALUNE_SYSROOT "$ENV{ZORVALUNE_SYSROOT}")
endif()
if(NOT EXISTS "${ZORVALUNE_SYSROOT}/usr/include")
  message(FATAL_ERROR "no arm64 sysroot at '${ZORVALUNE_SYSROOT}': make one with tools/arm64/sysroot.sh DIR")
endif()
# Try-compiles see the same sysroot.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZORVALUNE_SYSROOT)
set(CMAKE_SYSROOT "${ZORVALUNE_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${ZORVALUNE_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's .pc files and prefixes their paths with it.
set(ENV{PKG_CONFIG_DIR} "")
set(ENV{PKG_CONFIG_LIBDIR} "${ZORVALUNE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${ZORVALUNE_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${ZORVALUNE_SYSROOT}")

# The libraries' own dependencies (libSDL2 needs libasound...) are found in the
# sysroot when linking.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${ZORVALUNE_SYSROOT}/usr/lib/aarch64-linux-gnu -Wl,-rpath-link,${ZORVALUNE_SYSROOT}/lib/aarch64-linux-gnu")
