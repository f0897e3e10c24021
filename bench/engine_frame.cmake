casino_bench(engine_frame SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_frame.cpp
             DEPS platform_tween platform_engine platform_log)
