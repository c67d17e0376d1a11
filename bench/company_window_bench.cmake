# The real main window over a company of 46,000 colleagues against one of 460: the server's
# presence answer for a third of them, the connection dropping with every colleague's presence
# known, and a new room of a third of them stored a share a turn, with the checkpoints of the
# write-ahead log counted by thread.
if(TARGET app AND TARGET app_client_start AND TARGET storage AND TARGET controller)
  quelda_executable(company_window_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CompanyWindowBench.cpp
    DEPS app app_client_start app_main_widget view_util_shell_plugins controller config view_util model storage
         sqlite model_types platform_secret_store PkgConfig::SQLITE3 Qt6::Widgets benchmark::benchmark)
  target_include_directories(company_window_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
