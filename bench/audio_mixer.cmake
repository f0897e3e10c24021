# The audio mixer against SDL2_mixer (Debian's libsdl2-mixer-dev), only when it is there: the
# client never links it. The library comes first, so that SDL is linked from it and not through
# the forwarders of platform_window_libraries.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CASINO_SDL2_MIXER IMPORTED_TARGET SDL2_mixer)
if(CASINO_SDL2_MIXER_FOUND)
  casino_bench(audio_mixer_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/audio_mixer.cpp
               DEPS PkgConfig::CASINO_SDL2_MIXER platform_audio_device)
else()
  message(STATUS "SDL2_mixer not found: audio_mixer_bench is not built (install libsdl2-mixer-dev)")
endif()
