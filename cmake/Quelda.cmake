# Helpers that keep every component and test three lines of CMake.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

set(QUELDA_WARNINGS -Wall -Wextra)

# Unity builds: the components and tests are made of many small files, each of which would pay
# again for parsing Qt and loading the precompiled header. A batch of files of one target is
# compiled as one unit; the batch stays small enough to keep a one-file rebuild short. The CI tree,
# always built cold, takes batches four times as large: a batch emits the inline and template
# functions its files share once, which spared about a sixth of the libraries' compile time.
option(QUELDA_UNITY_BUILD "Compile each target's sources in batches" ON)
set(QUELDA_UNITY_BATCH_SIZE 12 CACHE STRING "Sources per unity batch")

# GCC collects its garbage once its heap passes 128 MB and again each time it doubles: the large
# units of the CI tree (up to about 2.5 GB allocated) spent 6 % of their time collecting. The CI
# tree lets the compiler keep its garbage up to this size (in MB; 0 keeps GCC's own choice), which
# costs the largest unit about 250 MB more at its peak.
set(QUELDA_COMPILER_HEAP_MB 0 CACHE STRING "Heap GCC fills before it first collects garbage")
if(QUELDA_COMPILER_HEAP_MB GREATER 0 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  math(EXPR _quelda_heap_kb "${QUELDA_COMPILER_HEAP_MB} * 1024")
  add_compile_options(--param=ggc-min-heapsize=${_quelda_heap_kb})
endif()

# lld: fast with the many large test programs, and every layout it writes loads. Debian 12's mold
# (1.10) can begin the read-only-after-relocation segment on a page that no load segment maps,
# which the loader then refuses ("cannot apply additional memory protection after relocation").
# Another linker is no fallback: the build would link, and a program could fail only when started.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" QUELDA_HAVE_LINKER_lld)
if(NOT QUELDA_HAVE_LINKER_lld)
  # Checked again at the next configure, once lld is there.
  unset(QUELDA_HAVE_LINKER_lld CACHE)
  message(FATAL_ERROR "lld is missing (Debian package lld): run scripts/install-deps.sh")
endif()
add_link_options("-fuse-ld=lld")

# Log lines name their file, line and function in every build type.
add_compile_definitions(QT_MESSAGELOGCONTEXT)

# Qt headers every target precompiles; widget headers only for targets that link Qt6::Widgets.
set(QUELDA_PCH_CORE <QtCore/QObject> <QtCore/QString> <QtCore/QByteArray> <QtCore/QList>
    <QtCore/QHash> <QtCore/QMap> <QtCore/QVariant> <QtCore/QDebug> <QtCore/QDateTime> <memory> <vector> <functional>)
set(QUELDA_PCH_WIDGETS <QtWidgets/QWidget> <QtWidgets/QLayout> <QtGui/QPainter>)
# Test programs add GoogleTest and Qt Test, which nearly every test source includes and which cost
# more to parse than the rest of a small test. QTest looks at the Qt modules a target links, so it
# is precompiled only for the widget tests, with every module those may link.
set(QUELDA_PCH_TESTS <gtest/gtest.h> <QtTest/QSignalSpy>)
set(QUELDA_PCH_WIDGETS_TESTS <QtTest/QTest>)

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
  if(NOT base STREQUAL name)
    target_link_libraries(${name} PRIVATE GTest::gtest Qt6::Test)
    list(APPEND pch ${QUELDA_PCH_TESTS})
    if(base STREQUAL "quelda_pch_widgets")
      target_link_libraries(${name} PRIVATE Qt6::Network)
      list(APPEND pch ${QUELDA_PCH_WIDGETS_TESTS})
    endif()
  endif()
  target_precompile_headers(${name} PRIVATE ${pch})
endfunction()

# moc follows a header's includes to learn the declarations it needs (Q_DECLARE_METATYPE and the
# like), and through Qt's headers it would read the whole C++ standard library, which declares
# nothing moc uses and made moc four times slower. Every target's moc runs without the compiler's
# own include folders; Qt's and ours stay visible to it.
function(_quelda_moc_without_compiler_includes target)
  get_property(moc GLOBAL PROPERTY QUELDA_MOC)
  if(NOT moc)
    get_target_property(real_moc Qt6::moc LOCATION)
    set(skipped ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    list(TRANSFORM skipped PREPEND "\"-I")
    list(TRANSFORM skipped APPEND "\"")
    list(JOIN skipped "|" skipped)
    set(moc ${CMAKE_BINARY_DIR}/quelda-moc)
    file(CONFIGURE OUTPUT ${moc} @ONLY CONTENT [[#!/bin/sh
# Generated by cmake/Quelda.cmake: moc without the compiler's own include folders.
for arg do
  shift
  case "$arg" in
    @skipped@) ;;
    *) set -- "$@" "$arg" ;;
  esac
done
exec "@real_moc@" "$@"
]])
    file(CHMOD ${moc} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
    set_property(GLOBAL PROPERTY QUELDA_MOC ${moc})
  endif()
  set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${moc})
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
    if(owner STREQUAL "quelda_pch_widgets")
      # The widget tests' shared header was made with Qt Network's definitions; a program
      # without them could not use it.
      target_link_libraries(${target} PRIVATE Qt6::Network)
    endif()
    string(APPEND owner "_tests")
  endif()
  _quelda_pch_owner(${owner})
  target_precompile_headers(${target} REUSE_FROM ${owner})
  # Most classes include their moc output in their own source, so a target's moc collection is
  # nearly always empty: loading the precompiled header for it cost more than the rest of it.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                              TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  _quelda_moc_without_compiler_includes(${target})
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
  file(GLOB srcs ${ARG_DIR}/*.h ${ARG_DIR}/*.cpp)
  file(GLOB_RECURSE impl_srcs ${ARG_DIR}/impl/*.h ${ARG_DIR}/impl/*.cpp)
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

# quelda_test(<target> SOURCES ... DEPS ... [GUI [RATIO2_FILTER <gtest filter>] [FONT_DPI <dpi>]] [CLIENT]
#             [APPLICATION] [GROUP <program>])
# One GoogleTest executable; its main creates the Qt application object and sends settings
# and standard paths to a throw-away place. A GUI test's main pins the fonts (tests/support/
# fonts.conf), the Fusion style and the device pixel ratio; RATIO2_FILTER names the tests that
# run a second time at device pixel ratio 2 (CTest test <target>_ratio2); FONT_DPI 192 runs the
# whole program at 192 logical DPI instead of 96, with Qt's own scaling off, as a desktop that sets
# a larger font DPI shows the client (its main is tests/support's quelda_test_main_gui_192dpi); its
# reference pictures are in references/ beside the CMakeLists.txt that adds it. A CLIENT test is a
# GUI test whose main also prepares the process as the client's main() does (every view of the
# build registered) and pins the locale to English (United States) and the time zone to UTC. An
# APPLICATION test is a CLIENT test whose application object is the client's own: its main window
# comes on the first turns of the event loop.
#
# GROUP puts the tests into the program <program>_tests with the tests of other folders of the same
# kind, made by quelda_test_groups() once every folder is added; <target> is then the library that
# carries them (sources, DEPS and definitions, given to it with INTERFACE). Each small test
# program compiled again the Qt, GoogleTest and support code its tests use, which took more time
# than its own tests, and one unit for several folders compiles that code once.
function(quelda_test target)
  cmake_parse_arguments(ARG "GUI;CLIENT;APPLICATION" "RATIO2_FILTER;GROUP;FONT_DPI" "SOURCES;DEPS;RESOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    message(STATUS "Test ${target} has no sources yet; skipped")
    return()
  endif()
  set(kind PLAIN)
  if(ARG_APPLICATION)
    set(kind APPLICATION)
  elseif(ARG_CLIENT)
    set(kind CLIENT)
  elseif(ARG_GUI)
    set(kind GUI)
  endif()
  if(ARG_FONT_DPI AND (NOT kind STREQUAL "GUI" OR NOT TARGET quelda_test_main_gui_${ARG_FONT_DPI}dpi))
    message(FATAL_ERROR "${target}: FONT_DPI is for a GUI test, at a DPI that tests/support has a main for")
  endif()
  if(ARG_GROUP)
    if(ARG_RATIO2_FILTER)
      message(FATAL_ERROR "${target}: a test of a group has no second run at ratio 2")
    endif()
    if(ARG_FONT_DPI)
      message(FATAL_ERROR "${target}: a test of a group runs at the group's DPI")
    endif()
    set(sources "")
    foreach(source ${ARG_SOURCES} ${ARG_RESOURCES})
      if(NOT IS_ABSOLUTE ${source})
        set(source ${CMAKE_CURRENT_SOURCE_DIR}/${source})
      endif()
      list(APPEND sources ${source})
    endforeach()
    add_library(${target} INTERFACE)
    target_sources(${target} INTERFACE ${sources})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    if(quelda_peer IN_LIST ARG_DEPS)
      target_compile_definitions(${target} INTERFACE QUELDA_HAS_PEER)
    endif()
    get_property(groupKind GLOBAL PROPERTY QUELDA_TEST_GROUP_KIND_${ARG_GROUP})
    if(groupKind AND NOT groupKind STREQUAL kind)
      message(FATAL_ERROR "${target}: a ${kind} test in the ${groupKind} group ${ARG_GROUP}")
    endif()
    set_property(GLOBAL PROPERTY QUELDA_TEST_GROUP_KIND_${ARG_GROUP} ${kind})
    get_property(groups GLOBAL PROPERTY QUELDA_TEST_GROUPS)
    if(NOT ARG_GROUP IN_LIST groups)
      set_property(GLOBAL APPEND PROPERTY QUELDA_TEST_GROUPS ${ARG_GROUP})
    endif()
    set_property(GLOBAL APPEND PROPERTY QUELDA_TEST_GROUP_MEMBERS_${ARG_GROUP} ${target})
    set_property(GLOBAL APPEND PROPERTY QUELDA_TEST_GROUP_FOLDERS_${ARG_GROUP} ${CMAKE_CURRENT_SOURCE_DIR})
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES} ${ARG_RESOURCES})
  _quelda_test_program(${target} ${kind} "${ARG_DEPS}" "${ARG_RATIO2_FILTER}" "${ARG_FONT_DPI}")
  if(NOT kind STREQUAL "PLAIN")
    # The reference pictures of a GUI test (expectLooksLike) live in references/ beside its CMakeLists.txt.
    target_compile_definitions(${target} PRIVATE QUELDA_TEST_REFERENCES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/references")
  endif()
endfunction()

# The test programs of the groups, with their tests' sources, libraries and definitions. A test
# finds its reference pictures by the folder of its source (tests/support/Screenshot.h).
function(quelda_test_groups)
  get_property(groups GLOBAL PROPERTY QUELDA_TEST_GROUPS)
  foreach(group ${groups})
    get_property(kind GLOBAL PROPERTY QUELDA_TEST_GROUP_KIND_${group})
    get_property(members GLOBAL PROPERTY QUELDA_TEST_GROUP_MEMBERS_${group})
    get_property(folders GLOBAL PROPERTY QUELDA_TEST_GROUP_FOLDERS_${group})
    set(target ${group}_tests)
    add_executable(${target})
    _quelda_test_program(${target} ${kind} "${members}" "" "")
    if(NOT kind STREQUAL "PLAIN")
      list(REMOVE_DUPLICATES folders)
      list(JOIN folders "|" folders)
      target_compile_definitions(${target} PRIVATE QUELDA_TEST_FOLDERS="${folders}")
    endif()
    if(NOT QUELDA_TEST_PER_CASE)
      # Started first: each runs the tests of several folders one after another.
      list(LENGTH members count)
      set_tests_properties(${target} PROPERTIES COST ${count})
    endif()
  endforeach()
endfunction()

function(_quelda_test_program target kind deps ratio2Filter fontDpi)
  set_property(GLOBAL APPEND PROPERTY QUELDA_TEST_TARGETS ${target})
  if(kind STREQUAL "APPLICATION")
    target_link_libraries(${target} PRIVATE quelda_test_main_application)
  elseif(kind STREQUAL "CLIENT")
    target_link_libraries(${target} PRIVATE quelda_test_main_client)
  elseif(kind STREQUAL "GUI" AND fontDpi)
    target_link_libraries(${target} PRIVATE quelda_test_main_gui_${fontDpi}dpi)
  elseif(kind STREQUAL "GUI")
    target_link_libraries(${target} PRIVATE quelda_test_main_gui)
  else()
    target_link_libraries(${target} PRIVATE quelda_test_main)
  endif()
  target_link_libraries(${target} PRIVATE ${deps} GTest::gtest GTest::gmock Qt6::Test)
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
  if(NOT kind STREQUAL "PLAIN" AND ratio2Filter)
    add_test(NAME ${target}_ratio2 COMMAND ${target} --gtest_filter=${ratio2Filter})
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

# Every program of the build, with how scripts/check-programs.sh starts it to prove that the loader
# accepts it: a test program lists its cases; any other program is started with a library
# preloaded that ends the process before main, once every object is relocated and protected.
function(_quelda_collect_programs dir out)
  set(programs ${${out}})
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    if(type STREQUAL "EXECUTABLE" AND NOT excluded)
      list(APPEND programs ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    _quelda_collect_programs(${subdir} programs)
  endforeach()
  set(${out} ${programs} PARENT_SCOPE)
endfunction()

function(quelda_write_program_list)
  add_library(quelda_load_probe SHARED ${PROJECT_SOURCE_DIR}/cmake/LoadProbe.c)
  set(programs "")
  _quelda_collect_programs(${PROJECT_SOURCE_DIR} programs)
  get_property(tests GLOBAL PROPERTY QUELDA_TEST_TARGETS)
  set(lines "probe $<TARGET_FILE:quelda_load_probe>\n")
  foreach(program ${programs})
    if(program IN_LIST tests)
      string(APPEND lines "test $<TARGET_FILE:${program}>\n")
    else()
      string(APPEND lines "program $<TARGET_FILE:${program}>\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/programs.txt CONTENT "${lines}")
endfunction()
