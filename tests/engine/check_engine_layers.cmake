# Fails when a source of the engine reaches outside its layer: an include of anything
# but the engine itself, the C++ standard library and the host interface, or a read of
# a clock, the environment or the process locale (the seed and the number format are
# handed in by whoever builds the engine).
#   cmake -DENGINE_DIR=<folder> -P check_engine_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ENGINE_DIR)
  message(FATAL_ERROR "give -DENGINE_DIR=<folder>")
endif()

# Headers of other layers the engine may use: the host seam. The random-number
# interface is the engine's own (engine/rng.h).
set(allowed_project_headers "platform/host.h")

# The C++ standard library, without the headers whose only use would be a clock or a
# locale (<chrono>, <ctime>, <locale>, <clocale>) and the stream headers that carry one.
set(standard_headers
  algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv cinttypes climits cmath
  compare concepts cstddef cstdint cstdlib cstring cwchar deque exception expected format forward_list
  functional initializer_list iterator limits list map memory memory_resource mutex new numbers numeric
  optional queue random ranges ratio set shared_mutex source_location span stack stdexcept string
  string_view system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set
  utility valarray variant vector version)

# Calls that read a clock, the environment or the locale, or format through the C
# library (whose decimal point is the process locale's).
set(forbidden_calls
  "(^|[^A-Za-z0-9_])(time|clock|gettimeofday|clock_gettime|getenv|setlocale|localeconv|newlocale|nl_langinfo|s?n?printf|fprintf|strtod|strtof|atof|stod|stof)[ \t]*\\("
  "std::chrono" "std::locale" "random_device" "std::put_money" "std::put_time")

file(GLOB_RECURSE sources "${ENGINE_DIR}/*.h" "${ENGINE_DIR}/*.cpp")
set(problems "")
foreach(source ${sources})
  file(RELATIVE_PATH name "${ENGINE_DIR}" "${source}")
  file(STRINGS "${source}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    # Comments say what the code does not do; only code counts.
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      if(NOT header MATCHES "^engine/" AND NOT header IN_LIST allowed_project_headers)
        string(APPEND problems "  ${name}:${number}: includes \"${header}\", outside the engine\n")
      endif()
    elseif(code MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      if(NOT header IN_LIST standard_headers)
        string(APPEND problems "  ${name}:${number}: includes <${header}>, not a standard header the engine may use\n")
      endif()
    else()
      foreach(pattern IN LISTS forbidden_calls)
        if(code MATCHES "${pattern}")
          string(STRIP "${code}" shown)
          string(APPEND problems "  ${name}:${number}: reads a clock, the environment or the locale: ${shown}\n")
          break()
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources under ${ENGINE_DIR}")
endif()
if(problems)
  message(FATAL_ERROR "the engine reaches outside its layer:\n${problems}")
endif()
message(STATUS "${count} engine sources keep to the engine, the standard library and the host")
