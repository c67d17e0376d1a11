# Helpers that keep every component and test three lines of CMake.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

set(QUELDA_WARNINGS -Wall -Wextra)

# Unity builds: the components and tests are made of many small files, each of which would pay
# again for parsing Qt and loading the precompiled header. A batch of files of one target is
# compiled as one unit; the batch stays small enough to keep a one-file rebuild short.
option(QUELDA_UNITY_BUILD "Compile each target's sources in batches" ON)
set(QUELDA_UNITY_BATCH_SIZE 12 CACHE STRING "Sources per unity batch")

# A fast linker when the machine has one: the test programs are large and links are many.
include(CheckLinkerFlag)
foreach(linker mold lld)
  check_linker_flag(CXX "-fuse-ld=${linker}" QUELDA_HAVE_LINKER_${linker})
  if(QUELDA_HAVE_LINKER_${linker})
    add_link_options("-fuse-ld=${linker}")
    message(STATUS "Linking with ${linker}")
    break()
  endif()
endforeach()

# Log lines name their file, line and function in every build type.
add_compile_definitions(QT_MESSAGELOGCONTEXT)

# Qt headers every target precompiles; widget headers only for targets that link Qt6::Widgets.
set(QUELDA_PCH_CORE <QtCore/QObject> <QtCore/QString> <QtCore/QByteArray> <QtCore/QList>
    <QtCore/QHash> <QtCore/QMap> <QtCore/QVariant> <QtCore/QDebug> <QtCore/QDateTime> <memory> <vector> <functional>)
set(QUELDA_PCH_WIDGETS <QtWidgets/QWidget> <QtWidgets/QLayout> <QtGui/QPainter>)

# Two shared precompiled headers instead of one per target: each one is over 100 MB and takes
# seconds to build, and there are dozens of targets.
function(_quelda_pch_owner name)
  if(TARGET ${name})
    return()
  endif()
  set(base ${name})
  string(REGEX REPLACE "_tests$" "" base ${name})
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Carries the shared precompiled header.\n")
  endif()
  add_library(${name} OBJECT ${source})
  target_compile_options(${name} PRIVATE ${QUELDA_WARNINGS})
  if(NOT base STREQUAL name)
    target_compile_options(${name} PRIVATE ${QUELDA_TEST_COMPILE_OPTIONS})
  endif()
  set(pch ${QUELDA_PCH_CORE})
  if(base STREQUAL "quelda_pch_widgets")
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    list(APPEND pch ${QUELDA_PCH_WIDGETS})
  else()
    target_link_libraries(${name} PRIVATE Qt6::Core)
  endif()
  target_precompile_headers(${name} PRIVATE ${pch})
endfunction()

# _quelda_apply_common(<target> [TEST])
# A TEST target compiles with QUELDA_TEST_COMPILE_OPTIONS and shares the precompiled header of
# the other test programs, which must be built with the same optimisation level to be usable.
function(_quelda_apply_common target)
  target_compile_options(${target} PRIVATE ${QUELDA_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(libs AND "Qt6::Widgets" IN_LIST libs)
    set(owner quelda_pch_widgets)
  else()
    set(owner quelda_pch_core)
  endif()
  if("TEST" IN_LIST ARGN)
    target_compile_options(${target} PRIVATE ${QUELDA_TEST_COMPILE_OPTIONS})
    string(APPEND owner "_tests")
  endif()
  _quelda_pch_owner(${owner})
  target_precompile_headers(${target} REUSE_FROM ${owner})
  # Most classes include their moc output in their own source, so a target's moc collection is
  # nearly always empty: loading the precompiled header for it cost more than the rest of it.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                              TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  quelda_unity(${target})
endfunction()

function(quelda_unity target)
  if(QUELDA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${QUELDA_UNITY_BATCH_SIZE})
    # A batch includes its sources, so GCC takes every class of a source for a class of a
    # header and warns about members of file-local types, which is harmless here.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# quelda_component(<target> DIR <dir> [DEPS ...] [PRIVATE_DEPS ...] [SOURCES ...] [RESOURCES ...])
# Builds the static library of one component from its public headers at the top of DIR
# and its implementation in DIR/impl and its subfolders (plus any extra SOURCES).
function(quelda_component target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PRIVATE_DEPS;SOURCES;RESOURCES" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  elseif(NOT IS_ABSOLUTE ${ARG_DIR})
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.h ${ARG_DIR}/*.cpp)
  file(GLOB_RECURSE impl_srcs CONFIGURE_DEPENDS ${ARG_DIR}/impl/*.h ${ARG_DIR}/impl/*.cpp)
  list(APPEND srcs ${impl_srcs})
  if(NOT srcs AND NOT ARG_SOURCES)
    message(STATUS "Component ${target} has no sources yet; skipped")
    return()
  endif()
  add_library(${target} STATIC ${srcs} ${ARG_SOURCES} ${ARG_RESOURCES})
  target_link_libraries(${target} PUBLIC Qt6::Core ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  _quelda_apply_common(${target})
endfunction()

# Each test program is one CTest test that runs all of its cases in one process: starting a
# process per case cost more than most cases. QUELDA_TEST_PER_CASE makes every case a CTest test
# of its own, for running and timing cases apart.
option(QUELDA_TEST_PER_CASE "One CTest test per GoogleTest case" OFF)

# Test programs are mostly assertions and fixtures that GCC spends most of its time optimising
# (about four times as long as compiling them unoptimised) while the code under test comes
# from the optimised libraries; so test programs build without optimisation by default.
set(QUELDA_TEST_COMPILE_OPTIONS "-O0" CACHE STRING "Extra compile options of the test programs")

# quelda_test(<target> SOURCES ... DEPS ... [GUI [RATIO2_FILTER <gtest filter>]])
# One GoogleTest executable; its main creates the Qt application object and sends settings
# and standard paths to a throw-away place. A GUI test's main pins the fonts (tests/support/
# fonts.conf), the Fusion style and the device pixel ratio; RATIO2_FILTER names the tests that
# run a second time at device pixel ratio 2 (CTest test <target>_ratio2).
function(quelda_test target)
  cmake_parse_arguments(ARG "GUI" "RATIO2_FILTER" "SOURCES;DEPS;RESOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    message(STATUS "Test ${target} has no sources yet; skipped")
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES} ${ARG_RESOURCES})
  if(ARG_GUI)
    target_link_libraries(${target} PRIVATE quelda_test_main_gui)
  else()
    target_link_libraries(${target} PRIVATE quelda_test_main)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock Qt6::Test)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  _quelda_apply_common(${target} TEST)
  if(QUELDA_TEST_PER_CASE)
    gtest_discover_tests(${target}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  else()
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
  endif()
  if(ARG_GUI AND ARG_RATIO2_FILTER)
    add_test(NAME ${target}_ratio2 COMMAND ${target} --gtest_filter=${ARG_RATIO2_FILTER})
    set_tests_properties(${target}_ratio2 PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" TIMEOUT 300)
  endif()
endfunction()

# quelda_executable(<target> SOURCES ... DEPS ...)
function(quelda_executable target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;RESOURCES" ${ARGN})
  add_executable(${target} ${ARG_SOURCES} ${ARG_RESOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  # Exported symbols let the crash handler name the functions of a stack.
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  _quelda_apply_common(${target})
endfunction()
