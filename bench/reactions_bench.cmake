# One change of a message's reactions in an open history over a real engine and model, on a
# message of 20,000 reactions of as many emoji and on one of 20,000 of five emoji, as ratios to
# the same change on a message of five reactions.
if(TARGET views_text_message_pane AND TARGET quelda_peer)
  quelda_executable(reactions_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ReactionsBench.cpp
    DEPS views_text_message_pane views_text_message_widget view_util config model engine storage_cache storage
         model_types look platform_secret_store quelda_peer Qt6::Widgets benchmark::benchmark)
endif()
