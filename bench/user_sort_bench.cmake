# Sorting all users for the manage-users grid on the thread pool, as a ratio to std::sort of the
# same users by display name in the same run.
quelda_executable(user_sort_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/UserSortBench.cpp
  DEPS views_user_actions model_types Qt6::Core benchmark::benchmark)
