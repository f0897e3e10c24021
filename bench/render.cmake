casino_bench(render_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/render.cpp
             DEPS platform_render platform_ui platform_engine platform_services)
