# Scrolling a pile of up to 100,000 rows of varying height by pages, as a ratio to painting the
# same rows laid out by hand in a plain widget.
if(TARGET widgets_pile_widget)
  quelda_executable(pile_widget_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PileWidgetBench.cpp
    DEPS widgets_pile_widget Qt6::Widgets benchmark::benchmark)
endif()
