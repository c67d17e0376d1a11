# The user search's answers for 50 users, handled by the profile's search cache until every
# thumbnail is shown: pictures at the bound SafePicture sets an SVG against small PNGs, as ratios
# in the same run.
if(TARGET quelda_test_support)
  quelda_executable(user_search_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/UserSearchBench.cpp
    DEPS views_find_user_widget views_user_picture_kit view_util model_types protocol core_safe_picture
         quelda_test_support Qt6::Widgets benchmark::benchmark)
endif()
