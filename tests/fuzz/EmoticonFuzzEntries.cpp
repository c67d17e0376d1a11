#include "EmoticonFuzzEntries.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>

#include "DocumentWalk.h"
#include "FuzzCheck.h"
#include "look/EmojiPictures.h"
#include "look/EmojiUtil.h"
#include "look/Typography.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/EmoticonSignInfo.h"
#include "views/emoticons/EmoticonUtils.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor/TextMessageEditorViewConfig.h"

namespace emoticon_fuzz {

namespace {

// The room's editor: as wide as a message pane, eleven lines high at most before it scrolls.
constexpr int kEditorWidth = 400;
constexpr int kEditorHeight = 200;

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

// The layout of the documents that the finds and replacements are checked on: one that lays out
// nothing. The editor finds and replaces emoticons while it announces a change, before it lays the
// change out, and lays out what has become objects; a layout of these documents, with every emoji
// still a glyph that Qt decodes from the font, would measure what no path of the client spends.
// What the client lays out and paints is its editor's document, below.
class NoLayout : public QAbstractTextDocumentLayout {
 public:
  using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;

  void draw(QPainter*, const PaintContext&) override {}
  int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
  int pageCount() const override { return 1; }
  QSizeF documentSize() const override { return {}; }
  QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
  QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

 protected:
  void documentChanged(int, int, int) override {}
};

// The text as a message editor's document holds it, with emoticon objects allowed in.
std::unique_ptr<QTextDocument> checkedDocument(const QString& text) {
  auto document = std::make_unique<QTextDocument>();
  document->setDocumentLayout(new NoLayout(document.get()));
  EmoticonUtils::prepareDocument(document.get(), nullptr);
  document->setPlainText(text);
  return document;
}

class FuzzEditorConfig : public TextMessageEditorViewConfig {
 public:
  explicit FuzzEditorConfig(bool symbolic) : TextMessageEditorViewConfig(nullptr), m_symbolic(symbolic) {}

  EnterKeyBehavior enterKeyBehavior() const override {
    return EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter;
  }
  QFont font(const QPaintDevice* device) const override { return Typography::global()->bodyFont(device); }
  QFont monospacedFont(const QPaintDevice*) const override { return Typography::global()->monospacedFont(); }
  Qt::LayoutDirection layoutDirection() const override { return Qt::LeftToRight; }
  void setLayoutDirection(Qt::LayoutDirection) override {}
  bool isSymbolicEmoticonsReplaceEnabled() const override { return m_symbolic; }
  bool isSendFilesAllowed() const override { return false; }

 private:
  bool m_symbolic;
};

// A room's message editor, in the mode the client ships (emoji become emoticons) or with text signs
// replaced; made once, as the client keeps its editors, and emptied by each text it is given.
class Editor {
 public:
  explicit Editor(bool symbolic)
      : m_config(symbolic), m_editor(TextMessageEditor::createInstance(&m_config, nullptr)) {
    m_editor->resize(kEditorWidth, kEditorHeight);
    m_textEdit = m_editor->findChild<QTextEdit*>();
  }

  TextMessageEditor* operator->() const { return m_editor.get(); }
  QTextEdit* textEdit() const { return m_textEdit; }
  QTextDocument* document() const { return m_textEdit->document(); }

 private:
  FuzzEditorConfig m_config;
  std::unique_ptr<TextMessageEditor> m_editor;
  QTextEdit* m_textEdit;
};

Editor& editor(bool symbolic) {
  // Kept to the end of the process, past the application's objects they were made among.
  static Editor* const unicode = new Editor(false);
  static Editor* const signs = new Editor(true);
  return symbolic ? *signs : *unicode;
}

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
    FUZZ_CHECK(QStringView(text).mid(find.position, find.text.size()) == find.text,
               "a find is not the document's text");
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

// Emoji pictures in document order, apart, outside the emoticons found, each a colour emoji of
// the document's text.
QString checkEmojiPictures(QTextDocument* document, const QList<EmoticonSearchResult>& finds,
                           const QList<EmoticonSearchResult>& pictures) {
  const QString text = document->toPlainText();
  int end = 0;
  auto find = finds.cbegin();
  for (const EmoticonSearchResult& picture : pictures) {
    FUZZ_CHECK(picture.emoticon == nullptr, "an emoji picture of an emoticon");
    FUZZ_CHECK(picture.position >= end, "emoji pictures overlap or are out of order");
    FUZZ_CHECK(!picture.text.isEmpty(), "an empty emoji picture");
    FUZZ_CHECK(QStringView(text).mid(picture.position, picture.text.size()) == picture.text,
               "an emoji picture is not the document's text");
    FUZZ_CHECK(!picture.text.contains(QChar(QChar::ObjectReplacementCharacter)), "an emoji picture of an object");
    FUZZ_CHECK(EmojiPictures::isColourEmoji(picture.text), "an emoji picture of no colour emoji");
    FUZZ_CHECK(EmojiPictures::isPictureFormat(picture.format) &&
                   EmojiPictures::pictureText(picture.format) == picture.text,
               "an emoji picture without its format");
    end = picture.position + int(picture.text.size());
    while (find != finds.cend() && find->position + find->text.size() <= picture.position) ++find;
    FUZZ_CHECK(find == finds.cend() || find->position >= end, "an emoji picture over an emoticon");
  }
  return {};
}

QString checkEmoji(const QString& text) {
  const std::unique_ptr<QTextDocument> document = checkedDocument(text);
  const QString before = EmoticonUtils::extractRecoveredEmoticonsPlainText(wholeOf(document.get()));
  const QList<EmoticonSearchResult> finds = EmoticonUtils::findUnicodeEmoticons(wholeOf(document.get()));
  FUZZ_CHECK_NESTED(checkFinds(document.get(), finds, false));
  FUZZ_CHECK_NESTED(
      checkEmojiPictures(document.get(), finds, EmoticonUtils::findEmojiPictures(wholeOf(document.get()), finds)));
  const int objectsBefore = emoticonObjects(document.get());
  EmoticonUtils::substituteAll(document.get());
  FUZZ_CHECK(emoticonObjects(document.get()) == objectsBefore + finds.size(), "not one object per emoji found");
  FUZZ_CHECK(EmoticonUtils::extractRecoveredEmoticonsPlainText(wholeOf(document.get())) == before,
             "the text with its emoji objects read back is not the text");
  FUZZ_CHECK_NESTED(document_walk::checkDocument(document.get()));
  return {};
}

QString checkSigns(const QString& text) {
  const std::unique_ptr<QTextDocument> document = checkedDocument(text);
  const QString plain = document->toPlainText();
  const QString before = EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(wholeOf(document.get()));
  const QList<EmoticonSearchResult> finds = EmoticonUtils::findSymbolicEmoticons(wholeOf(document.get()));
  FUZZ_CHECK_NESTED(checkFinds(document.get(), finds, true));
  EmoticonUtils::substituteSymbolicEmoticons(document.get());
  FUZZ_CHECK(EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(wholeOf(document.get())) == before,
             "the text with its sign objects read back is not the text");
  FUZZ_CHECK_NESTED(document_walk::checkDocument(document.get()));
  EmoticonUtils::recoverSymbolicEmoticons(wholeOf(document.get()));
  FUZZ_CHECK(document->toPlainText() == plain, "the signs recovered from their objects are not the text");
  return {};
}

QString checkEmojiFonts(const QString& text) {
  const std::unique_ptr<QTextDocument> document = checkedDocument(text);
  const QString plain = document->toPlainText();
  EmojiUtil::substituteEmojis(document.get());
  FUZZ_CHECK(document->toPlainText() == plain, "the emoji font changed the text");
  QTextLayout layout(text);
  int end = 0;
  for (const QTextLayout::FormatRange& range : EmojiUtil::createFormatRanges(&layout)) {
    FUZZ_CHECK(range.start >= end && range.length > 0, "emoji runs overlap, are out of order or empty");
    end = range.start + range.length;
  }
  FUZZ_CHECK(end <= text.size(), "an emoji run ends behind the text");
  return {};
}

// No colour emoji of the editor's text is left to be laid out as a glyph: each is an emoticon or
// a picture.
QString checkNoEmojiGlyphs(QTextDocument* document) {
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    for (const QStringView piece : QStringView(text).split(QChar(QChar::ObjectReplacementCharacter))) {
      FUZZ_CHECK(EmojiPictures::colourEmojiClusters(piece).isEmpty(), "a colour emoji left as a glyph in the editor");
    }
  }
  return {};
}

// Lays the whole of the editor's document out, as the editor does a little at a time while it
// waits for input, and paints what the editor shows.
void layOutAndPaint(const Editor& shown) {
  QTextDocument* document = shown.document();
  (void)document->documentLayout()->blockBoundingRect(document->lastBlock());
  QImage picture(kEditorWidth, kEditorHeight, QImage::Format_ARGB32_Premultiplied);
  shown->render(&picture);
}

// A key typed behind the editor's text.
QString checkTypedBehind(const Editor& shown, const QString& expected) {
  shown.textEdit()->moveCursor(QTextCursor::End);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
  QCoreApplication::sendEvent(shown.textEdit(), &key);
  FUZZ_CHECK(shown->text() == expected + QLatin1Char('z'), "a key typed behind the text is not its last character");
  FUZZ_CHECK_NESTED(checkNoEmojiGlyphs(shown.document()));
  return {};
}

// Another user's text as it reaches the message editor: loaded when a moderator edits the
// message, or pasted from a copy of it (and the paste undone and done again), then a key typed
// behind it. What the editor gives back to send is the text as a document holds it, its emoticons
// and emoji pictures read back as their text. With text signs replaced, which the client never
// turns on, only the loaded text.
QString checkEditor(const QString& text, bool symbolic) {
  const std::unique_ptr<QTextDocument> plain = checkedDocument(text);
  const QString expected = EmoticonUtils::extractRecoveredEmoticonsPlainText(wholeOf(plain.get()));
  Editor& shown = editor(symbolic);
  shown->setText(text);
  FUZZ_CHECK(shown->text() == expected, "the loaded text read back from the editor is not the text");
  FUZZ_CHECK_NESTED(checkNoEmojiGlyphs(shown.document()));
  if (!symbolic) {
    shown->clear();
    shown->insertText(text);
    FUZZ_CHECK(shown->text() == expected, "the pasted text read back from the editor is not the text");
    FUZZ_CHECK_NESTED(checkNoEmojiGlyphs(shown.document()));
    if (!shown.document()->isEmpty()) {
      shown->undo();
      FUZZ_CHECK(shown->text().isEmpty(), "the paste undone leaves text behind");
      shown->redo();
      FUZZ_CHECK(shown->text() == expected, "the paste redone is not the text");
    }
  }
  FUZZ_CHECK_NESTED(checkTypedBehind(shown, expected));
  if (!symbolic) layOutAndPaint(shown);
  // Empty for the next input, as the editor is once its message is sent.
  shown->clear();
  return {};
}

}  // namespace

QString checkEmoticonInput(const QByteArray& input) {
  QuietLog quiet;
  const QString text = fuzz_text::textOf(input);
  FUZZ_CHECK_NESTED(checkEmoji(text));
  FUZZ_CHECK_NESTED(checkSigns(text));
  FUZZ_CHECK_NESTED(checkEmojiFonts(text));
  FUZZ_CHECK_NESTED(checkEditor(text, false));
  FUZZ_CHECK_NESTED(checkEditor(text, true));
  (void)EmoticonList::instance()->emoticonByHtmlTag(text);
  return {};
}

void warmUp() {
  for (const char* text : {"smile :-) :D ;) <3 \xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xE2\x9D\xA4\xEF\xB8\x8F x",
                           "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9 :( :P",
                           "\xF0\x9F\xA7\x8C\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD 1\xEF\xB8\x8F\xE2\x83\xA3\n:-)"}) {
    (void)checkEmoticonInput(QByteArray(text));
  }
}

}  // namespace emoticon_fuzz
