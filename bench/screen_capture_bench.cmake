# Capturing a 1920x1080 screen of an X server of its own (Xvfb) through shared memory, plain image
# requests and Qt's screen grab, and coding the pictures as the screen stream does (VP9), each as
# a fraction of the 50 ms one picture of the stream may take.
if(TARGET media_video AND TARGET platform_screen_capture)
  quelda_executable(screen_capture_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ScreenCaptureBench.cpp
    DEPS platform_screen_capture media_video Qt6::Widgets benchmark::benchmark)
endif()
