# Not a Google Benchmark: the client with a hook that measures every shown label line by the
# toolkit's estimate and by the font (bench/label_widths.py plays the demos in it). The smoke
# test only boots it into the sign-in screen for a few seconds.
add_executable(label_widths ${CMAKE_CURRENT_LIST_DIR}/label_widths.cpp)
target_include_directories(label_widths PRIVATE ${CASINO_SOURCE_ROOT}/src)
target_link_libraries(label_widths PRIVATE client_app)
casino_target_options(label_widths)
add_test(NAME bench.label_widths
         COMMAND label_widths --seconds 2 --data-dir ${CMAKE_BINARY_DIR}/label_widths_data)
set_tests_properties(bench.label_widths PROPERTIES LABELS bench TIMEOUT 120)
