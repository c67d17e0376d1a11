# A message of 2,000 files in the real client against a message of one: arriving in the open room
# from the protocol peer over TLS (the longest block of the GUI thread), opening the room it ends
# and scrolling past it with the wheel.
if(TARGET quelda_peer AND TARGET app AND TARGET app_client_start AND TARGET views_room_widget)
  quelda_executable(many_attachments_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ManyAttachmentsBench.cpp
    DEPS app app_client_start app_main_widget view_util_shell_plugins config view_util storage model_types
         platform_secret_store platform_audio logger controller model engine network quelda_peer views_navigation_pane
         views_room_widget views_text_message_pane Qt6::Widgets Qt6::Network Qt6::Test benchmark::benchmark)
endif()
