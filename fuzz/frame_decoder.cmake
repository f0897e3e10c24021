# fuzz_frame_decoder: the messaging frame decoder on arbitrary bytes. The codec sources are built
# into the target so that libFuzzer's coverage instrumentation reaches them.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CASINO_BUILD_FUZZ)
  set(_msg ${CASINO_SOURCE_ROOT}/src/platform/messaging)
  add_executable(fuzz_frame_decoder
    ${CMAKE_CURRENT_LIST_DIR}/frame_decoder.cpp
    ${_msg}/value.cpp ${_msg}/codec.cpp ${_msg}/frame.cpp)
  target_include_directories(fuzz_frame_decoder PRIVATE ${CASINO_SOURCE_ROOT}/src)
  target_compile_options(fuzz_frame_decoder PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_frame_decoder PRIVATE -fsanitize=fuzzer,address,undefined)
  casino_target_options(fuzz_frame_decoder)
endif()
