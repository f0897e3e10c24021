# The shapes and resampling of raster.h against cairo and pixman (Debian's libcairo2-dev and
# libpixman-1-dev, which librsvg2-dev brings), only when they are there: the client links neither
# (librsvg opens cairo at run time for the card decks).
find_package(PkgConfig REQUIRED)
pkg_check_modules(CASINO_CAIRO IMPORTED_TARGET cairo pixman-1)
if(CASINO_CAIRO_FOUND)
  casino_bench(raster_cairo_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/raster_cairo.cpp
               DEPS platform_render PkgConfig::CASINO_CAIRO)
else()
  message(STATUS "cairo or pixman not found: raster_cairo_bench is not built (install libcairo2-dev)")
endif()
