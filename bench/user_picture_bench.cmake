# Decorated user pictures drawn on the thread pool, as a ratio to plain QImage scaling of the same
# pictures in the same run; the first paint of plain pictures from a warm cache.
quelda_executable(user_picture_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/UserPictureBench.cpp
  DEPS views_user_picture_kit view_util model engine storage_cache storage look Qt6::Widgets benchmark::benchmark)
