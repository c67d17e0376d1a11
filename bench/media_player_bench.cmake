# A 10 s 720p video through the media player's video path (decoding, the frame copy handed to the
# surface, the conversion to a picture) as a ratio to decoding the same file alone.
quelda_executable(media_player_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MediaPlayerBench.cpp
  DEPS views_media_player media_video core_ffmpeg_on_demand benchmark::benchmark Qt6::Widgets Qt6::OpenGLWidgets)
