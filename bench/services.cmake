casino_bench(services SOURCES ${CMAKE_CURRENT_LIST_DIR}/services.cpp
             DEPS platform_json platform_text platform_crypto)
