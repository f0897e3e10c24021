# The card-picture cache format against PNG through libspng (both already in the client).
casino_bench(card_cache_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/card_cache.cpp
             DEPS platform_render platform_services)
