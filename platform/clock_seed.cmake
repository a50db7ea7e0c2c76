add_library(tresmont_clock_seed STATIC ${CMAKE_CURRENT_LIST_DIR}/clock_seed.cpp)
target_include_directories(tresmont_clock_seed PUBLIC ${PROJECT_SOURCE_DIR})
