# Fuzz targets for the services that read outside input: JSON records from the server and pictures
# downloaded from the web, over the instrumented service libraries.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CASINO_BUILD_FUZZ)
  casino_fuzz(fuzz_json_record
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/json_record_fuzz.cpp
    DEPS platform_json)
  casino_fuzz(fuzz_picture
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/picture_fuzz.cpp
    DEPS platform_services)
endif()
