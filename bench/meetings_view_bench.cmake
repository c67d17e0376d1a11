# The meetings view over 10,000 meetings spread over a year: opening it (gathering the meetings and
# the first layout) as a ratio to the engine's id query alone, and scrolling the schedule through
# the period as a ratio to scrolling a plain widget of the same size.
if(TARGET views_meetings_view)
  quelda_executable(meetings_view_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MeetingsViewBench.cpp
    DEPS views_meetings_view view_util model engine storage_cache storage model_types look Qt6::Widgets
         benchmark::benchmark)
endif()
