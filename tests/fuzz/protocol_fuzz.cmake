# The message factory; corpus in corpus/network_message.
file(GLOB protocol_sources
     ${PROJECT_SOURCE_DIR}/protocol/impl/*.cpp ${PROJECT_SOURCE_DIR}/core/serialization/*.cpp
     ${PROJECT_SOURCE_DIR}/core/serialization/impl/*.cpp)
quelda_fuzz_target(network_message_fuzz
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/network_message_fuzz.cpp
  INSTRUMENTED ${CMAKE_CURRENT_SOURCE_DIR}/ProtocolFuzzEntries.cpp ${protocol_sources}
  DEPS core_prime core_misc core_time model_types PkgConfig::ZLIB Qt6::Core)
