# Argument lists and transport frames; corpus in corpus/arg_list and corpus/data_frame.
file(GLOB serialization_sources
     ${PROJECT_SOURCE_DIR}/core/serialization/*.cpp ${PROJECT_SOURCE_DIR}/core/serialization/impl/*.cpp)
foreach(name arg_list data_frame)
  quelda_fuzz_target(${name}_fuzz
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${name}_fuzz.cpp
    INSTRUMENTED ${CMAKE_CURRENT_SOURCE_DIR}/SerializationFuzzEntries.cpp ${serialization_sources}
    DEPS core_prime Qt6::Core)
endforeach()
