# HTTP GET for the online ranking, over libcurl.
find_package(CURL REQUIRED)
add_library(tresmont_http STATIC ${CMAKE_CURRENT_LIST_DIR}/http_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/machine_identity.cpp)
target_include_directories(tresmont_http PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tresmont_http PRIVATE CURL::libcurl)
