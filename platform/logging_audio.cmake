add_library(tresmont_audio_log STATIC ${CMAKE_CURRENT_LIST_DIR}/logging_audio.cpp)
target_include_directories(tresmont_audio_log PUBLIC ${PROJECT_SOURCE_DIR})
