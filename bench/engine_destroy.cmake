casino_bench(engine_destroy_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_destroy.cpp
             DEPS platform_engine platform_log)
