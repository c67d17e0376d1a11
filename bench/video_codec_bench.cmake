# A 720p 30 fps stream through the stream kit (VP9) and the media kit (H.264), encoding and
# decoding, each as a fraction of real time and as a ratio to FFmpeg's own codec on the same
# pictures with the same settings.
quelda_executable(video_codec_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/VideoCodecBench.cpp ${PROJECT_SOURCE_DIR}/tests/media/video/SyntheticPictures.cpp
  DEPS media_video core_ffmpeg_on_demand PkgConfig::VPX ${YUV_LIBRARY} benchmark::benchmark Qt6::Gui)
target_include_directories(video_codec_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/media/video)
