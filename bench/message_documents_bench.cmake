# Building and laying out 10,000 messages of every markup (with links, mentions and emoji) through
# the document builder and the document widget, as a ratio to plain QTextDocument layout of the
# same visible texts.
if(TARGET views_message_kit AND TARGET engine)
  quelda_executable(message_documents_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MessageDocumentsBench.cpp
    DEPS views_message_kit engine storage_cache storage model_types look Qt6::Widgets benchmark::benchmark)
endif()
