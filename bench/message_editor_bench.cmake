# Typing 10,000 characters with emoticon signs into the message editor (substitution, spell marks,
# undo recording), as a ratio to typing the same keys into a plain QTextEdit.
if(TARGET views_message_editor)
  quelda_executable(message_editor_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MessageEditorBench.cpp
    DEPS views_message_editor Qt6::Widgets benchmark::benchmark)
endif()
