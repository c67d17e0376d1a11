# Decorated user pictures drawn on the thread pool, as a ratio to plain QImage scaling of the same
# pictures in the same run.
quelda_executable(user_picture_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/UserPictureBench.cpp
  DEPS views_user_picture_kit look Qt6::Widgets benchmark::benchmark)
