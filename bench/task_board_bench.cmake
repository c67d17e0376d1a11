# One refresh of a task board column of 10,000 issues sorted by creator (the issue chart and the
# notes' comparator over the engine), as a ratio to the chart plus a sort of the same ids by a
# precomputed key in the same run.
if(TARGET views_task_board_view AND TARGET storage)
  quelda_executable(task_board_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/TaskBoardBench.cpp
    DEPS views_task_board_view engine storage storage_cache sqlite model_types Qt6::Core benchmark::benchmark)
endif()
