# fuzz_dispatcher: random parameter tables through the game-server and master dispatchers with a
# recording board and lobby, over the instrumented client libraries.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CASINO_BUILD_FUZZ)
  casino_fuzz(fuzz_dispatcher
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/dispatcher_fuzz.cpp
    DEPS client_net client_core platform_engine platform_services platform_localization
         platform_log)
endif()
