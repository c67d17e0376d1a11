find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Network DBus Concurrent Test Svg SvgWidgets Multimedia OpenGL OpenGLWidgets Core5Compat)
find_package(PkgConfig REQUIRED)
pkg_check_modules(OPENSSL_CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(OPUS IMPORTED_TARGET opus)
pkg_check_modules(WEBRTC_AP IMPORTED_TARGET webrtc-audio-processing)
# FFmpeg only for its headers: the programs open its libraries when first used
# (core/ffmpeg_on_demand, which the code links instead of FFmpeg).
pkg_check_modules(FFMPEG_ON_DEMAND libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(VPX IMPORTED_TARGET vpx)
pkg_check_modules(HUNSPELL IMPORTED_TARGET hunspell)
pkg_check_modules(TINYXML2 IMPORTED_TARGET tinyxml2)
find_library(YUV_LIBRARY yuv)
find_package(Qt6Keychain QUIET)
if(QUELDA_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The test programs share one precompiled header with Qt Test in it, and GCC uses it only where
  # every macro it was made with has the same value. Qt Test would give each program macros of its
  # own folders, for QFINDTESTDATA, which the tests do not use.
  get_target_property(qt_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${qt_test_definitions}")
endif()
find_package(benchmark QUIET)
