# The picture editor's pipeline: the edited picture with every adjustment and a filter, and one
# round of filter previews, each as a ratio to a plain copy of the same pixels.
quelda_executable(user_picture_editor_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/UserPictureEditorBench.cpp
  DEPS views_user_picture_editor views_graphic_filter_kit core_execution_monitor Qt6::Widgets benchmark::benchmark)
