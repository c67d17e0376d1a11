# The server's chart of users, rooms and memberships as it arrives compressed, 100,000 memberships
# against 1,000: read into its message on the connection's thread (against a memcpy of the
# inflated bytes), and taken in by the users-and-rooms pass on the window's thread, a share of
# memberships a turn (against storing them alone).
if(TARGET controller)
  quelda_executable(compressed_chart_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CompressedChartBench.cpp
    DEPS controller model engine storage_cache storage protocol model_types core_time benchmark::benchmark)
  target_include_directories(compressed_chart_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
