# Encoding and decoding a text message's argument list and frame, as a ratio to memcpy.
quelda_executable(serialization_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SerializationBench.cpp
  DEPS core_serialization core_prime benchmark::benchmark)
