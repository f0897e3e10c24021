# fuzz_table_dispatch: random table messages through the game-server dispatcher to real boards in
# a headless world with the lobby scene. The dispatcher's and the base table's sources are built
# into the target so that libFuzzer's coverage and the sanitizers reach them; the rest comes from
# the client's libraries.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CASINO_BUILD_FUZZ)
  set(_net ${CASINO_SOURCE_ROOT}/src/net)
  set(_table ${CASINO_SOURCE_ROOT}/src/table)
  set(_tienlen ${CASINO_SOURCE_ROOT}/src/games/tienlen)
  add_executable(fuzz_table_dispatch
    ${CMAKE_CURRENT_LIST_DIR}/table_dispatch_fuzz.cpp
    ${_net}/dispatch/parser_data_recive.cpp ${_net}/dispatch/lobby_replies.cpp
    ${_net}/dispatch/reply_util.cpp
    ${_table}/ban_choi_chung.cpp ${_table}/ban_choi_tong_quan.cpp ${_table}/nguoi_choi_chinh.cpp
    ${_table}/nguoi_choi_chinh_hieu_ung.cpp
    ${_tienlen}/ban_choi_tlmn.cpp ${_tienlen}/nguoi_choi_tien_len_mien_nam.cpp
    ${_tienlen}/tien_len_layout.cpp ${_tienlen}/ban_choi_sam.cpp ${_tienlen}/nguoi_choi_sam.cpp
    ${_tienlen}/sam_layout.cpp)
  target_include_directories(fuzz_table_dispatch PRIVATE ${CASINO_SOURCE_ROOT}/src)
  target_link_libraries(fuzz_table_dispatch PRIVATE client_lobby client_bacay client_xidach client_bettables client_maubinh client_mini client_phom client_poker client_chan
                        client_table tienlen_rules client_net
                        client_core_ui platform_engine platform_ui platform_log)
  target_compile_options(fuzz_table_dispatch PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_table_dispatch PRIVATE -fsanitize=fuzzer,address,undefined)
  casino_target_options(fuzz_table_dispatch)
endif()
