# CPU time per 10 ms voice frame as a fraction of real time: capture processing with Opus encoding,
# and decoding with mixing for eight talkers.
quelda_executable(voice_engine_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/VoiceEngineBench.cpp
  DEPS media_voice_engine core_time benchmark::benchmark)
