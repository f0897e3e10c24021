casino_bench(maubinh_table_frame SOURCES ${CMAKE_CURRENT_LIST_DIR}/maubinh_table_frame.cpp
             DEPS client_maubinh client_core_ui platform_engine platform_log)
