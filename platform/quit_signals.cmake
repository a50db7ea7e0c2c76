add_library(tresmont_quit_signals STATIC ${CMAKE_CURRENT_LIST_DIR}/quit_signals.cpp)
target_include_directories(tresmont_quit_signals PUBLIC ${PROJECT_SOURCE_DIR})
