# A minute of 720p 25 fps pictures with stereo call audio through the media recorder into MP4, as a
# fraction of real time and as a ratio to encoding the same frames with libavcodec directly.
quelda_executable(media_recorder_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MediaRecorderBench.cpp ${PROJECT_SOURCE_DIR}/tests/media/video/SyntheticPictures.cpp
  DEPS media_media_recorder core_ffmpeg_on_demand benchmark::benchmark Qt6::Gui)
target_include_directories(media_recorder_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/media/video)
