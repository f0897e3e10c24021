casino_bench(phom_best_melds SOURCES ${CMAKE_CURRENT_LIST_DIR}/phom_best_melds.cpp DEPS phom_rules)
