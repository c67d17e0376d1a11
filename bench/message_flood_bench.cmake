# A member's burst of 20,000 one-line messages into a room open in the real client, logged in to
# the protocol peer over TLS, against the same messages stored before the room opens: the longest
# block of the GUI thread, the peak memory and the time until the last message shows.
if(TARGET quelda_peer AND TARGET app AND TARGET app_client_start AND TARGET views_room_widget)
  quelda_executable(message_flood_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MessageFloodBench.cpp
    DEPS app app_client_start app_main_widget view_util_shell_plugins config view_util storage model_types
         platform_secret_store platform_audio logger controller model engine network quelda_peer views_navigation_pane
         views_room_widget views_text_message_pane Qt6::Widgets Qt6::Network Qt6::Test benchmark::benchmark)
  target_compile_definitions(message_flood_bench PRIVATE QUELDA_HAS_PEER)
endif()
