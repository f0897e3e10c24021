casino_bench(phom_table_frame SOURCES ${CMAKE_CURRENT_LIST_DIR}/phom_table_frame.cpp
             DEPS client_phom client_core_ui platform_engine platform_log)
