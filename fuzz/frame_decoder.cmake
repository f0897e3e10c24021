# fuzz_frame_decoder: the messaging frame decoder on arbitrary bytes, over the instrumented
# messaging library.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CASINO_BUILD_FUZZ)
  casino_fuzz(fuzz_frame_decoder
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/frame_decoder.cpp
    DEPS platform_messaging)
endif()
