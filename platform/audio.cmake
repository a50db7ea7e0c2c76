# Audio layer: the music/voice streams and the wave effects over SDL2_mixer.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TRESMONT_SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer sdl2)
add_library(tresmont_audio STATIC ${CMAKE_CURRENT_LIST_DIR}/sdl_audio.cpp)
target_include_directories(tresmont_audio PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tresmont_audio PUBLIC PkgConfig::TRESMONT_SDL2_MIXER)
