# SVGs from outside decoded through SafePicture: SVGs made to cost seconds or gigabytes against an
# ordinary illustration, as ratios to it in the same run.
if(TARGET quelda_test_support)
  quelda_executable(safe_picture_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SafePictureBench.cpp
    DEPS core_safe_picture quelda_test_support Qt6::Gui Qt6::Svg benchmark::benchmark)
endif()
