# Opening a room of 10,000 messages in the real main window and scrolling its history page by
# page, as ratios to a plain widget that draws the same texts with QPainter::drawText; the memory
# of the client with that room open against an empty profile.
if(TARGET app AND TARGET app_client_start AND TARGET storage AND TARGET views_room_widget)
  quelda_executable(room_history_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/RoomHistoryBench.cpp
    DEPS app app_client_start app_main_widget view_util_shell_plugins config view_util storage model_types platform_secret_store
         views_navigation_pane views_room_widget views_text_message_pane widgets_common Qt6::Widgets benchmark::benchmark)
endif()
