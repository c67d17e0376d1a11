# The in-room user pane of a room with 2,000 members: the first paint and the paint of each page
# scrolled, as ratios to a plain widget that paints the same number of fixed-size tiles.
if(TARGET views_in_room_user_pane)
  quelda_executable(in_room_user_pane_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/InRoomUserPaneBench.cpp
    DEPS views_in_room_user_pane views_in_room_user_widget view_util model engine storage_cache storage model_types
         look Qt6::Widgets benchmark::benchmark)
endif()
