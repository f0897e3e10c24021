# fuzz_dispatcher: random parameter tables through the game-server and master dispatchers with a
# recording board and lobby. The dispatcher's sources are built into the target so that libFuzzer's
# coverage and the sanitizers reach them; the rest of the client comes from its libraries.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CASINO_BUILD_FUZZ)
  set(_net ${CASINO_SOURCE_ROOT}/src/net)
  add_executable(fuzz_dispatcher
    ${CMAKE_CURRENT_LIST_DIR}/dispatcher_fuzz.cpp
    ${_net}/parser_data_recive.cpp ${_net}/parser_data_receive_master.cpp
    ${_net}/account_replies.cpp ${_net}/lobby_replies.cpp ${_net}/reply_util.cpp
    ${_net}/dispatch_targets.cpp)
  target_include_directories(fuzz_dispatcher PRIVATE ${CASINO_SOURCE_ROOT}/src
                             ${CASINO_SOURCE_ROOT}/tests)
  target_link_libraries(fuzz_dispatcher PRIVATE client_net client_core platform_engine
                        platform_services platform_localization platform_log)
  target_compile_options(fuzz_dispatcher PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_dispatcher PRIVATE -fsanitize=fuzzer,address,undefined)
  casino_target_options(fuzz_dispatcher)
endif()
