# Link detection in texts made to be hard, as a ratio to an ordinary text of the same length, at two
# lengths: equal ratios at both show work in proportion to the length.
quelda_executable(link_detection_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/LinkDetectionBench.cpp
  DEPS core_html_util Qt6::Core benchmark::benchmark)
