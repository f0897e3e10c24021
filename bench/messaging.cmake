casino_bench(messaging_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/messaging.cpp DEPS platform_messaging)
