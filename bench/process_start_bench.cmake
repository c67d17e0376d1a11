# The real client's process from its launch until its main window is mapped and drawn, inside an
# X server of the benchmark's own, against a bare QMainWindow with a menu bar launched the same way.
pkg_check_modules(XCB_DAMAGE QUIET IMPORTED_TARGET xcb xcb-damage)
if(TARGET quelda-client AND XCB_DAMAGE_FOUND)
  quelda_executable(bare_main_window SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/BareMainWindow.cpp DEPS Qt6::Widgets)
  quelda_executable(process_start_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ProcessStartBench.cpp
    DEPS Qt6::Core PkgConfig::XCB_DAMAGE benchmark::benchmark)
  target_compile_definitions(process_start_bench PRIVATE
    QUELDA_CLIENT_PROGRAM="$<TARGET_FILE:quelda-client>"
    QUELDA_BARE_MAIN_WINDOW_PROGRAM="$<TARGET_FILE:bare_main_window>")
  add_dependencies(process_start_bench quelda-client bare_main_window)
endif()
