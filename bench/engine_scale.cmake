casino_bench(engine_scale_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_scale.cpp
             DEPS platform_engine platform_log)
