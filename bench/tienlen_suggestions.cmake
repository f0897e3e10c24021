casino_bench(tienlen_suggestions SOURCES ${CMAKE_CURRENT_LIST_DIR}/tienlen_suggestions.cpp
             DEPS tienlen_rules)
