casino_bench(maubinh_evaluator SOURCES ${CMAKE_CURRENT_LIST_DIR}/maubinh_evaluator.cpp DEPS maubinh_rules)
