# Copies SDL's Java side (org/libsdl/app) out of the pinned SDL2 release into
# OUT, for Gradle's Java sources. Run as: cmake -DOUT=DIR -P FetchSdlJava.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ThirdParty.cmake)
if(NOT ZV_SDL2_SHA256)
  message(FATAL_ERROR "SDL2: no SHA-256 pinned in android/app/jni/ThirdParty.cmake")
endif()
set(archive "${OUT}/../SDL2-${ZV_SDL2_VERSION}.tar.gz")
file(DOWNLOAD "${ZV_SDL2_URL}" "${archive}" EXPECTED_HASH SHA256=${ZV_SDL2_SHA256} TLS_VERIFY ON)
file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${OUT}/../sdl2-src"
     PATTERNS "SDL2-${ZV_SDL2_VERSION}/android-project/app/src/main/java/*")
file(REMOVE_RECURSE "${OUT}")
file(COPY "${OUT}/../sdl2-src/SDL2-${ZV_SDL2_VERSION}/android-project/app/src/main/java/" DESTINATION "${OUT}")
