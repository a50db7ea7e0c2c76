add_library(tresmont_host INTERFACE)
target_include_directories(tresmont_host INTERFACE ${PROJECT_SOURCE_DIR})

add_library(tresmont_virtual_host STATIC ${CMAKE_CURRENT_LIST_DIR}/virtual_host.cpp)
target_include_directories(tresmont_virtual_host PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tresmont_virtual_host PUBLIC tresmont_host)

find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
add_library(tresmont_qt_host STATIC ${CMAKE_CURRENT_LIST_DIR}/qt_host.cpp)
target_include_directories(tresmont_qt_host PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tresmont_qt_host PUBLIC tresmont_host Qt6::Core Qt6::Gui Qt6::Widgets)
