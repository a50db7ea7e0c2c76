add_library(tresmont_host INTERFACE)
target_include_directories(tresmont_host INTERFACE ${PROJECT_SOURCE_DIR})
