# Time to the first shown main window against a bare QMainWindow, and the memory of a started
# client whose profile holds 10,000 or 100,000 messages against an empty profile.
if(TARGET app AND TARGET storage)
  quelda_executable(shell_start_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ShellStartBench.cpp
    DEPS app app_main_widget app_ui_scheme_widget config view_util storage model_types platform_secret_store
         Qt6::Widgets benchmark::benchmark)
endif()
