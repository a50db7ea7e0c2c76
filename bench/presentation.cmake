tresmont_add_bench(bench_presentation SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_presentation.cpp
  LIBS tresmont_presentation)
