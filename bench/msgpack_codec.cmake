# The messaging codec against msgpack-cxx (Debian's libmsgpack-cxx-dev, header only), only when
# its headers are there: the client never uses the library.
find_path(CASINO_MSGPACK_CXX_INCLUDE_DIR msgpack.hpp)
if(CASINO_MSGPACK_CXX_INCLUDE_DIR)
  casino_bench(msgpack_codec_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/msgpack_codec.cpp
               DEPS platform_messaging)
  target_include_directories(msgpack_codec_bench SYSTEM PRIVATE ${CASINO_MSGPACK_CXX_INCLUDE_DIR})
else()
  message(STATUS "msgpack-cxx not found: msgpack_codec_bench is not built (install libmsgpack-cxx-dev)")
endif()
