# The parsers of other users' text: CSV lines, link detection, "quelda:" links, TeX formulas,
# emoticons, Markdown messages, the documents of messages in every markup, and pictures from
# outside (an SVG names files as markup does). Each target checks one input with the file guard
# armed (TextFuzzTarget.cpp); corpora in corpus/<name>, replayed by the tests of the component
# (tests/fuzz/FuzzCorpusReplay.cpp).
#
# The sources of the code under test are compiled into a target with instrumentation while the
# rest of their component comes from its library: a library object that a target does not need is
# not linked, which holds only with one object per source (no unity batches).
if(QUELDA_UNITY_BUILD)
  message(FATAL_ERROR "The text parsers' fuzz targets need -DQUELDA_UNITY_BUILD=OFF (scripts/fuzz.sh sets it)")
endif()

set(text_fuzz_dir ${CMAKE_CURRENT_SOURCE_DIR})
set(text_fuzz_common ${text_fuzz_dir}/TextFuzzTarget.cpp ${text_fuzz_dir}/FileOpenGuard.cpp)

# quelda_text_fuzz_target(<name> INSTRUMENTED ... DEPS ...): the target <name>_fuzz from <name>_fuzz.cpp.
function(quelda_text_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "INSTRUMENTED;DEPS" ${ARGN})
  quelda_fuzz_target(${name}_fuzz
    SOURCES ${text_fuzz_dir}/${name}_fuzz.cpp ${text_fuzz_common}
    INSTRUMENTED ${ARG_INSTRUMENTED}
    DEPS ${ARG_DEPS} Qt6::Widgets)
  target_compile_definitions(${name}_fuzz PRIVATE
    QUELDA_FUZZ_FONTS_CONF="${PROJECT_SOURCE_DIR}/tests/support/fonts.conf"
    QUELDA_URL_COMMAND_WEB_HOST="${QUELDA_URL_COMMAND_WEB_HOST}")
endfunction()

file(GLOB prime_sources ${PROJECT_SOURCE_DIR}/core/prime/impl/*.cpp)
quelda_text_fuzz_target(csv_line
  INSTRUMENTED ${text_fuzz_dir}/CsvFuzzEntries.cpp ${prime_sources}
  DEPS Qt6::Core)

file(GLOB html_util_sources ${PROJECT_SOURCE_DIR}/core/html_util/impl/HrefToken*.cpp)
quelda_text_fuzz_target(link_detection
  INSTRUMENTED ${text_fuzz_dir}/LinkFuzzEntries.cpp ${html_util_sources}
  DEPS Qt6::Core)

file(GLOB url_commands_sources ${PROJECT_SOURCE_DIR}/url_commands/impl/*.cpp)
quelda_text_fuzz_target(url_command
  INSTRUMENTED ${text_fuzz_dir}/UrlCommandFuzzEntries.cpp ${text_fuzz_dir}/EntityUrlFuzzEntries.cpp
               ${url_commands_sources} ${html_util_sources} ${PROJECT_SOURCE_DIR}/views/message_kit/impl/EntityUrl.cpp
  DEPS network core_prime model_types)

# The typesetter and its fonts, without their libraries.
file(GLOB latex_sources ${PROJECT_SOURCE_DIR}/platform/latex/impl/*.cpp)
quelda_text_fuzz_target(tex_formula
  INSTRUMENTED ${text_fuzz_dir}/FormulaFuzzEntries.cpp ${latex_sources}
               ${PROJECT_SOURCE_DIR}/views/formulas/impl/LaTeXParser.cpp ${CMAKE_BINARY_DIR}/views/formulas/latex/latex.qrc
  DEPS Qt6::Gui)

quelda_text_fuzz_target(emoticon_text
  INSTRUMENTED ${text_fuzz_dir}/EmoticonFuzzEntries.cpp ${text_fuzz_dir}/DocumentWalk.cpp
               ${PROJECT_SOURCE_DIR}/views/emoticons/impl/EmoticonUtils.cpp
               ${PROJECT_SOURCE_DIR}/views/emoticons/impl/EmoticonUtilsImpl.cpp
               ${PROJECT_SOURCE_DIR}/views/emoticons/impl/EmoticonSearchDictionary.cpp
               ${PROJECT_SOURCE_DIR}/look/impl/EmojiUtil.cpp
  DEPS views_emoticons look)

# Markdown and the message documents: the safe document type, its image handler, the markup reading,
# the builder, the quote, the text extraction and the plain text of a message.
set(message_document_sources
  ${text_fuzz_dir}/MessageKitFuzzEntries.cpp ${text_fuzz_dir}/DocumentWalk.cpp
  ${PROJECT_SOURCE_DIR}/views/message_kit/TextDocument.h
  ${PROJECT_SOURCE_DIR}/views/message_kit/impl/TextDocument.cpp
  ${PROJECT_SOURCE_DIR}/core/html_util/SafeTextDocument.h
  ${PROJECT_SOURCE_DIR}/core/html_util/impl/SafeTextDocument.cpp
  ${PROJECT_SOURCE_DIR}/core/html_util/impl/DocumentImageHandler.cpp
  ${PROJECT_SOURCE_DIR}/core/html_util/impl/MarkupReading.cpp
  ${PROJECT_SOURCE_DIR}/core/html_util/impl/MarkupBounds.cpp
  ${PROJECT_SOURCE_DIR}/views/message_kit/impl/TextDocumentBuilder.cpp
  ${PROJECT_SOURCE_DIR}/views/message_kit/impl/TextMessageQuoteWidget.cpp
  ${PROJECT_SOURCE_DIR}/views/message_kit/impl/TextMessageTextExtractor.cpp
  ${PROJECT_SOURCE_DIR}/views/message_kit/impl/StringWithTextObjects.cpp
  ${PROJECT_SOURCE_DIR}/engine/impl/TextMessageUtil.cpp
  ${PROJECT_SOURCE_DIR}/look/impl/EmojiUtil.cpp)
foreach(name markdown message_markup)
  quelda_text_fuzz_target(${name}
    INSTRUMENTED ${message_document_sources}
    DEPS views_message_kit views_emoticons engine storage_cache storage look)
endforeach()

# Pictures from outside: the content sniffing and the SVG rewrite, with Qt's decoders after them.
file(GLOB safe_picture_sources ${PROJECT_SOURCE_DIR}/core/safe_picture/impl/*.cpp)
quelda_text_fuzz_target(outside_picture
  INSTRUMENTED ${text_fuzz_dir}/PictureFuzzEntries.cpp ${safe_picture_sources}
  DEPS Qt6::Gui Qt6::Svg PkgConfig::ZLIB)
