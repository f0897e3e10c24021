casino_bench(table_frame SOURCES ${CMAKE_CURRENT_LIST_DIR}/table_frame.cpp
             DEPS client_bacay client_bettables client_tienlen client_phom client_maubinh client_mini client_poker client_chan
                  client_lobby client_core_ui platform_engine
                  platform_log)
