# A company's ordinary size (10,000 rooms, 20,000 users, 5,000 members of a room) against a small
# one over a real engine, model and room list: the rooms' first synchronisation (also against
# storing them alone), the rooms' filter, a reconnect's presence, members arriving in the room's
# member pane and every user's picture arriving, the comparison of every room's summaries as a
# first synchronisation ends, a new room of 15,000 colleagues at the top of the room list, a new
# message in 8,000 of 16,000 rooms, 1,000 of 21,000 members' presence changing every second, and
# 21,000 colleagues fetched and deleted by the synchronisation, also with 16,000 rooms.
if(TARGET views_navigation_pane AND TARGET views_search_view_kit AND TARGET views_in_room_user_pane)
  quelda_executable(company_scale_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CompanyScaleBench.cpp
    DEPS controller views_navigation_pane views_search_view_kit views_in_room_user_pane views_in_room_user_widget
         views_user_picture_kit view_util config platform_secret_store model engine storage_cache storage model_types
         PkgConfig::SQLITE3 Qt6::Widgets benchmark::benchmark)
  target_include_directories(company_scale_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
