# A search of all rooms of a company's size (10,000 rooms) against a small one (100), over a real
# engine, model, room list and search bar on the real clock: the time until it ends, its turns, and
# whether the bar's clear button stays there while it runs.
if(TARGET views_navigation_pane AND TARGET views_search_view_kit)
  quelda_executable(search_scale_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SearchScaleBench.cpp
    DEPS views_navigation_pane views_search_view_kit view_util config platform_secret_store model engine storage_cache
         storage model_types widgets_mbutton Qt6::Widgets benchmark::benchmark)
  target_include_directories(search_scale_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
