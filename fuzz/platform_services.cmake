# Fuzz targets for the services that read outside input: JSON records from the server and pictures
# downloaded from the web. The library sources are compiled in so that the fuzzer sees their
# coverage.
find_package(nlohmann_json REQUIRED)
find_package(JPEG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(FUZZ_SPNG REQUIRED IMPORTED_TARGET spng)

function(casino_services_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CASINO_SOURCE_ROOT}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  casino_target_options(${name})
endfunction()

casino_services_fuzz(fuzz_json_record
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/json_record_fuzz.cpp
          ${CASINO_SOURCE_ROOT}/src/platform/services/json_record.cpp
  DEPS nlohmann_json::nlohmann_json)

casino_services_fuzz(fuzz_picture
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/picture_fuzz.cpp
          ${CASINO_SOURCE_ROOT}/src/platform/services/picture.cpp
  DEPS JPEG::JPEG PkgConfig::FUZZ_SPNG)
