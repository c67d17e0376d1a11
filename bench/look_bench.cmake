# Drawing palette-tinted SVG icons through SvgIcon::toIcon, as a ratio to rendering the same
# SVG bytes with QSvgRenderer into images.
quelda_executable(look_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/LookBench.cpp
  DEPS look Qt6::Svg Qt6::Widgets benchmark::benchmark)
