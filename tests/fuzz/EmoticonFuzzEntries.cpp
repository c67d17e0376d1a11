#include "EmoticonFuzzEntries.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "DocumentWalk.h"
#include "FuzzCheck.h"
#include "look/EmojiUtil.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/EmoticonSignInfo.h"
#include "views/emoticons/EmoticonUtils.h"

namespace emoticon_fuzz {

namespace {

constexpr int kLayoutWidth = 400;

// Missing properties are logged; thousands of lines a second would only slow the fuzzer.
class QuietLog {
 public:
  QuietLog() : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietLog() { qInstallMessageHandler(m_previous); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  QtMessageHandler m_previous;
};

QTextCursor wholeOf(QTextDocument* document) {
  QTextCursor cursor(document);
  cursor.select(QTextCursor::Document);
  return cursor;
}

int emoticonObjects(QTextDocument* document) {
  return int(EmoticonUtils::findReplacedEmoticons(wholeOf(document)).size());
}

// Finds in document order, apart, each an emoticon of the text found where the document has it.
QString checkFinds(QTextDocument* document, const QList<EmoticonSearchResult>& finds, bool bySign) {
  const QString text = document->toPlainText();
  int end = 0;
  for (const EmoticonSearchResult& find : finds) {
    FUZZ_CHECK(find.emoticon != nullptr, "a find without an emoticon");
    FUZZ_CHECK(find.position >= end, "finds overlap or are out of order");
    FUZZ_CHECK(!find.text.isEmpty(), "an empty find");
    FUZZ_CHECK(QStringView(text).mid(find.position, find.text.size()) == find.text, "a find is not the document's text");
    end = find.position + int(find.text.size());
    if (bySign) {
      FUZZ_CHECK(find.emoticon->signInfo().signs().contains(find.text), "a sign found for another emoticon");
    } else {
      FUZZ_CHECK(find.emoticon->unicodeText() == find.text, "an emoji found for another emoticon");
    }
    FUZZ_CHECK(EmoticonUtils::isEmoticonFormat(find.format), "a find without the object format");
  }
  return {};
}

QString checkEmoji(const QString& text) {
  QTextDocument document;
  EmoticonUtils::prepareDocument(&document, nullptr);
  // As wide as a message editor: its lines wrap.
  document.setTextWidth(kLayoutWidth);
  document.setPlainText(text);
  const QString before = EmoticonUtils::extractRecoveredEmoticonsPlainText(wholeOf(&document));
  const QList<EmoticonSearchResult> finds = EmoticonUtils::findUnicodeEmoticons(wholeOf(&document));
  FUZZ_CHECK_NESTED(checkFinds(&document, finds, false));
  const int objectsBefore = emoticonObjects(&document);
  EmoticonUtils::substituteAll(&document);
  FUZZ_CHECK(emoticonObjects(&document) == objectsBefore + finds.size(), "not one object per emoji found");
  FUZZ_CHECK(EmoticonUtils::extractRecoveredEmoticonsPlainText(wholeOf(&document)) == before,
             "the text with its emoji objects read back is not the text");
  FUZZ_CHECK_NESTED(document_walk::checkDocument(&document));
  document_walk::layOutAndPaint(&document, kLayoutWidth);
  return {};
}

QString checkSigns(const QString& text) {
  QTextDocument document;
  EmoticonUtils::prepareDocument(&document, nullptr);
  // As wide as a message editor: its lines wrap.
  document.setTextWidth(kLayoutWidth);
  document.setPlainText(text);
  const QString plain = document.toPlainText();
  const QString before = EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(wholeOf(&document));
  const QList<EmoticonSearchResult> finds = EmoticonUtils::findSymbolicEmoticons(wholeOf(&document));
  FUZZ_CHECK_NESTED(checkFinds(&document, finds, true));
  EmoticonUtils::substituteSymbolicEmoticons(&document);
  FUZZ_CHECK(EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(wholeOf(&document)) == before,
             "the text with its sign objects read back is not the text");
  FUZZ_CHECK_NESTED(document_walk::checkDocument(&document));
  EmoticonUtils::recoverSymbolicEmoticons(wholeOf(&document));
  FUZZ_CHECK(document.toPlainText() == plain, "the signs recovered from their objects are not the text");
  return {};
}

QString checkEmojiFonts(const QString& text) {
  QTextDocument document;
  document.setPlainText(text);
  const QString plain = document.toPlainText();
  EmojiUtil::substituteEmojis(&document);
  FUZZ_CHECK(document.toPlainText() == plain, "the emoji font changed the text");
  QTextLayout layout(text);
  int end = 0;
  for (const QTextLayout::FormatRange& range : EmojiUtil::createFormatRanges(&layout)) {
    FUZZ_CHECK(range.start >= end && range.length > 0, "emoji runs overlap, are out of order or empty");
    end = range.start + range.length;
  }
  FUZZ_CHECK(end <= text.size(), "an emoji run ends behind the text");
  return {};
}

}  // namespace

QString checkEmoticonInput(const QByteArray& input) {
  QuietLog quiet;
  const QString text = fuzz_text::textOf(input);
  FUZZ_CHECK_NESTED(checkEmoji(text));
  FUZZ_CHECK_NESTED(checkSigns(text));
  FUZZ_CHECK_NESTED(checkEmojiFonts(text));
  (void)EmoticonList::instance()->emoticonByHtmlTag(text);
  return {};
}

void warmUp() {
  for (const char* text : {"smile :-) :D ;) <3 \xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xE2\x9D\xA4\xEF\xB8\x8F x",
                           "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9 :( :P"}) {
    (void)checkEmoticonInput(QByteArray(text));
  }
}

}  // namespace emoticon_fuzz
