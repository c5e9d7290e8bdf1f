# The third-party sources of the Android build, pinned by version and SHA-256,
# fetched at build time on the Android machine and never copied into the tree.
# Where Debian's source package serves (the same archive the desktop build
# takes Bullet from), its .orig tarball is used and its checksum is the one in
# Debian's signed .dsc. SDL2's own release is needed for its Java side and
# Android glue (Debian's SDL2 source drops android-project/ and Android.mk), and
# SQLite's amalgamation for a build without Tcl: their checksums are to be
# taken from the projects' release pages and written here before the first
# build (the build stops until they are: an unchecked download is never built).
set(ZV_DEBIAN_POOL "https://deb.debian.org/debian/pool/main")

set(ZV_BULLET_VERSION "3.24")
set(ZV_BULLET_URL "${ZV_DEBIAN_POOL}/b/bullet/bullet_3.24+dfsg.orig.tar.xz")
set(ZV_BULLET_SHA256 "43c1edae2024ba18bb5d7bfd3bb2394b066a79151a29789504a2d8efcdc333d7")

set(ZV_SDL2_MIXER_VERSION "2.6.2")
set(ZV_SDL2_MIXER_URL "${ZV_DEBIAN_POOL}/libs/libsdl2-mixer/libsdl2-mixer_2.6.2+dfsg.orig.tar.xz")
set(ZV_SDL2_MIXER_SHA256 "648d9545a92a4839b5edecc775d54608516bc8963d609a8d2193df94518ca072")

# Header-only libraries, the same versions as the desktop's Debian packages.
set(ZV_GLM_URL "${ZV_DEBIAN_POOL}/g/glm/glm_0.9.9.8+ds.orig.tar.xz")
set(ZV_GLM_SHA256 "0e678af38374a9d49dbd19f206bbc31564ddcd91449fe48ea8967a51ab3ccd69")
set(ZV_JSON_URL "${ZV_DEBIAN_POOL}/n/nlohmann-json3/nlohmann-json3_3.11.2.orig.tar.gz")
set(ZV_JSON_SHA256 "d69f9deb6a75e2580465c6c4c5111b89c4dc2fa94e3a85fcd2ffcd9a143d9273")
set(ZV_CLI11_URL "${ZV_DEBIAN_POOL}/c/cli11/cli11_2.1.2+ds.orig.tar.xz")
set(ZV_CLI11_SHA256 "8143d20b688e98ccce8e24562d3b68e5f47c12e896c42c7ca8553dbde5bed55d")
set(ZV_STB_URL "${ZV_DEBIAN_POOL}/libs/libstb/libstb_0.0~git20220908.8b5f1f3+ds.orig.tar.xz")
set(ZV_STB_SHA256 "6949c8ff9f86d982cff1b384f1301a731cbaf3b3fa4d1728c7b48a02386d31d8")

# The same SDL2 release as Debian 12's (2.26.5), from SDL's release page.
set(ZV_SDL2_VERSION "2.26.5")
set(ZV_SDL2_URL "https://github.com/libsdl-org/SDL/releases/download/release-2.26.5/SDL2-2.26.5.tar.gz")
set(ZV_SDL2_SHA256 "" CACHE STRING "SHA-256 of SDL2-2.26.5.tar.gz, from SDL's release page")

# The same SQLite as Debian 12's (3.40.1), as the amalgamation.
set(ZV_SQLITE_VERSION "3.40.1")
set(ZV_SQLITE_URL "https://www.sqlite.org/2022/sqlite-amalgamation-3400100.zip")
set(ZV_SQLITE_SHA256 "" CACHE STRING "SHA-256 of sqlite-amalgamation-3400100.zip, from sqlite.org's download page")

# Fetches and unpacks one pinned archive into the build tree; stops the build
# when its checksum is unknown or differs. FETCHCONTENT_SOURCE_DIR_<NAME> points
# at an unpacked copy instead (an offline machine, a configure check).
include(FetchContent)
function(zv_fetch name url sha256)
  string(TOUPPER "${name}" upper)
  if(NOT sha256 AND NOT FETCHCONTENT_SOURCE_DIR_${upper})
    message(FATAL_ERROR "${name}: no SHA-256 pinned for ${url}. Check the archive against its project's "
                        "published checksum and set it in android/app/jni/ThirdParty.cmake (or -D on the command line).")
  endif()
  FetchContent_Declare(${name} URL "${url}" URL_HASH SHA256=${sha256} DOWNLOAD_EXTRACT_TIMESTAMP TRUE)
  FetchContent_GetProperties(${name})
  if(NOT ${name}_POPULATED)
    FetchContent_Populate(${name})
  endif()
  set(${name}_SOURCE_DIR "${${name}_SOURCE_DIR}" PARENT_SCOPE)
endfunction()
