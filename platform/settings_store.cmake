# The settings store kept as files, and the atomic file writing every record uses.
add_library(tresmont_settings_store STATIC
  ${CMAKE_CURRENT_LIST_DIR}/atomic_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record_files.cpp
)
target_include_directories(tresmont_settings_store PUBLIC ${PROJECT_SOURCE_DIR})
