tresmont_add_bench(bench_sound SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_sound.cpp
  LIBS tresmont_audio)
