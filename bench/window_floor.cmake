# Not a benchmark of its own (it needs a display): the bare window bench/window_cost.py measures
# the client's window against.
add_executable(window_floor ${CMAKE_CURRENT_LIST_DIR}/window_floor.cpp)
target_link_libraries(window_floor PRIVATE platform_window_libraries)
casino_target_options(window_floor)
