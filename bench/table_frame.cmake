casino_bench(table_frame SOURCES ${CMAKE_CURRENT_LIST_DIR}/table_frame.cpp
             DEPS client_tienlen platform_engine platform_log)
