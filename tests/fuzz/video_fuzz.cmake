# Encoded video frames and packet side data; corpus in corpus/encoded_video_frame and
# corpus/video_packet_extra_data.
file(GLOB video_fuzz_serialization_sources
     ${PROJECT_SOURCE_DIR}/core/serialization/*.cpp ${PROJECT_SOURCE_DIR}/core/serialization/impl/*.cpp)
foreach(name encoded_video_frame video_packet_extra_data)
  quelda_fuzz_target(${name}_fuzz
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${name}_fuzz.cpp
    INSTRUMENTED ${CMAKE_CURRENT_SOURCE_DIR}/VideoFuzzEntries.cpp
                 ${PROJECT_SOURCE_DIR}/media/video/impl/EncodedVideoFrame.cpp
                 ${PROJECT_SOURCE_DIR}/media/video/impl/VideoCodecType.cpp
                 ${PROJECT_SOURCE_DIR}/media/video/impl/AvVideoPacket.cpp
                 ${video_fuzz_serialization_sources}
    DEPS core_prime Qt6::Core)
endforeach()
