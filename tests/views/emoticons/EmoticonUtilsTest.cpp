// Emoticon objects inside text documents: made from emoji and text signs, found, turned back into
// text, sized and drawn.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "LogCapture.h"
#include "Screenshot.h"
#include "look/Typography.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonConfig.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/EmoticonUtils.h"
#include "views/emoticons/impl/EmoticonTextObject.h"
#include "views/emoticons/impl/EmoticonUtilsImpl.h"

namespace {

using emoticons_impl::EmoticonUtilsImpl;

// A code point above U+FFFF becomes two QChars, a surrogate pair, while U+2639 stays one. The
// positions expected in the tests count QChars, so they depend on this.
QString utilsTestEmoji(char32_t codePoint) { return QString::fromUcs4(&codePoint, 1); }

const Emoticon* utilsTestBySign(const QString& sign) { return EmoticonList::instance()->emoticonBySign(sign); }

const Emoticon* utilsTestByText(char32_t codePoint) {
  return EmoticonList::instance()->emoticonByUnicodeCharacter(utilsTestEmoji(codePoint));
}

QTextCursor utilsTestAll(QTextDocument* document) {
  QTextCursor cursor(document);
  cursor.select(QTextCursor::Document);
  return cursor;
}

// The anchor stays at start and the position moves to end, so the selection covers the characters
// from start up to, but not including, end.
QTextCursor utilsTestRange(QTextDocument* document, int start, int end) {
  QTextCursor cursor(document);
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  return cursor;
}

// QTextCursor::charFormat() describes the character before the cursor, so the cursor has to stand
// one behind the character asked for.
QTextCharFormat utilsTestFormatAt(QTextDocument* document, int position) {
  QTextCursor cursor(document);
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

int utilsTestObjectsCount(QTextDocument* document) {
  return int(EmoticonUtils::findReplacedEmoticons(utilsTestAll(document)).size());
}

// The comparable part of a search result. The format is left out, and tests that care about it
// check it separately.
struct ResultRow {
  QString name;
  int position;
  QString text;
};

QList<ResultRow> utilsTestRows(const QList<EmoticonSearchResult>& results) {
  QList<ResultRow> rows;
  for (const EmoticonSearchResult& result : results) {
    // A result without an emoticon becomes a visible "<null>" row, so the comparison fails with a
    // readable message instead of a crash.
    rows.append({result.emoticon ? result.emoticon->name() : QStringLiteral("<null>"), result.position, result.text});
  }
  return rows;
}

// EXPECT_EQ on two QLists needs this for their elements. It is found through the namespace of
// ResultRow, so it has to stay in the same one.
bool operator==(const ResultRow& a, const ResultRow& b) {
  return a.name == b.name && a.position == b.position && a.text == b.text;
}

// GoogleTest finds this by its name and argument type and uses it to print rows when a comparison
// fails.
void PrintTo(const ResultRow& row, std::ostream* out) {
  *out << row.name.toStdString() << "@" << row.position << " \"" << row.text.toStdString() << "\"";
}

const QString kGrinning = utilsTestEmoji(0x1F600);
const QString kBigEyes = utilsTestEmoji(0x1F603);
const QString kFrowning = utilsTestEmoji(0x2639);

}  // namespace

TEST(EmoticonUtilsTest, ObjectFormatCarriesTheEmoticonItsTextAndTheLookAround) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setForeground(Qt::red);
  // The object is inserted right behind this bold red text and must take over its look, which the
  // weight and colour checks below confirm.
  cursor.insertText("hi ", bold);
  EmoticonUtils::insertTextEmoticon(cursor, utilsTestBySign(":-)"));
  ASSERT_EQ(document.toPlainText(), "hi " + QString(QChar::ObjectReplacementCharacter));
  // "hi " fills positions 0 to 2, so the object is the character at 3.
  const QTextCharFormat format = utilsTestFormatAt(&document, 3);
  EXPECT_TRUE(EmoticonUtils::isEmoticonFormat(format));
  // 4097 is QTextFormat::UserObject (4096) plus 1, in the range Qt leaves to applications.
  EXPECT_EQ(format.objectType(), 4097);
  EXPECT_EQ(EmoticonUtilsImpl::extractEmoticon(format), utilsTestBySign(":-)"));
  // No text was given on insertion, so the format holds the emoticon's first sign.
  EXPECT_EQ(EmoticonUtils::extractEmoticonText(format), ":-)") << "the first sign";
  EXPECT_EQ(format.verticalAlignment(), QTextCharFormat::AlignBottom);
  EXPECT_EQ(format.fontWeight(), QFont::Bold);
  EXPECT_EQ(format.foreground().color(), QColor(Qt::red));

  EXPECT_FALSE(EmoticonUtils::isEmoticonFormat(utilsTestFormatAt(&document, 0)));
  EXPECT_EQ(EmoticonUtilsImpl::extractEmoticon(utilsTestFormatAt(&document, 0)), nullptr);
  EXPECT_EQ(EmoticonUtils::extractEmoticonText(utilsTestFormatAt(&document, 0)), "");

  // An explicit text stays; a selection is replaced.
  QTextCharFormat marked;
  EmoticonUtilsImpl::setEmoticonFormat(&marked, utilsTestBySign(":-)"), ":)");
  EXPECT_EQ(EmoticonUtils::extractEmoticonText(marked), ":)");
  // Only "hi" is selected. The space at 2 survives and ends up between the new object and the
  // earlier one.
  EmoticonUtils::insertTextEmoticon(utilsTestRange(&document, 0, 2), utilsTestByText(0x1F600));
  EXPECT_EQ(document.toPlainText(), QString(QChar::ObjectReplacementCharacter) + " " + QChar::ObjectReplacementCharacter);
}

TEST(EmoticonUtilsTest, EmojiBecomeObjectsAndComeBack) {
  // With surrogate pairs the text is 17 QChars long: the emoji start at 1, 3, 8 and 15, and the
  // line break is at 9.
  const QString text = "a" + kGrinning + kBigEyes + " b " + kFrowning + "\nnext " + utilsTestEmoji(0x1F3AF);
  QTextDocument document;
  document.setPlainText(text);
  EXPECT_EQ(utilsTestRows(EmoticonUtils::findUnicodeEmoticons(utilsTestAll(&document))),
            QList<ResultRow>({{"grinning-face", 1, kGrinning},
                              {"grinning-face-with-big-eyes", 3, kBigEyes},
                              {"frowning-face", 8, kFrowning},
                              {"bullseye", 15, utilsTestEmoji(0x1F3AF)}}));

  EmoticonUtils::substituteAll(&document);
  // Three of the four emoji shrink from two QChars to one object character, so 17 becomes 14.
  // characterCount() also counts the final block separator, which gives 15.
  ASSERT_EQ(document.characterCount(), text.size() - 3 + 1);
  // Each position moves left by the number of two-QChar emoji before it: 3 becomes 2, 8 becomes 6
  // and 15 becomes 13.
  EXPECT_EQ(utilsTestRows(EmoticonUtils::findReplacedEmoticons(utilsTestAll(&document))),
            QList<ResultRow>({{"grinning-face", 1, kGrinning},
                              {"grinning-face-with-big-eyes", 2, kBigEyes},
                              {"frowning-face", 6, kFrowning},
                              {"bullseye", 13, utilsTestEmoji(0x1F3AF)}}));
  EXPECT_EQ(EmoticonUtils::extractRecoveredEmoticonsPlainText(utilsTestAll(&document)), text);
  EXPECT_EQ(EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(utilsTestAll(&document)), text)
      << "objects made from emoji stand for their emoji";
  // Positions here count objects as one character: 2 is the second emoji, 3 to 5 are " b " and 6
  // is the frowning face.
  EXPECT_EQ(EmoticonUtils::extractRecoveredEmoticonsPlainText(utilsTestRange(&document, 2, 7)),
            kBigEyes + " b " + kFrowning);
  // A cursor without a selection means no text, not the whole document.
  EXPECT_EQ(EmoticonUtils::extractRecoveredEmoticonsPlainText(QTextCursor(&document)), "");
  EXPECT_TRUE(EmoticonUtils::findReplacedEmoticons(QTextCursor(&document)).isEmpty());

  // One edit block: one undo brings the emoji back.
  document.undo();
  // setPlainText() resets the undo history, so the substitution is the only thing there is to
  // undo.
  EXPECT_EQ(document.toPlainText(), text);
}

TEST(EmoticonUtilsTest, OneEmoticonsTextIsReplacedOnlyInsideTheSelection) {
  // The grinning faces start at 0, 3, 7 and 10, and the other emoji at 5.
  const QString text = kGrinning + "x" + kGrinning + kBigEyes + kGrinning + "y" + kGrinning;
  QTextDocument document;
  document.setPlainText(text);
  // The selection ends at 9, just behind the third grinning face, so the fourth one at 10 stays
  // out.
  EXPECT_EQ(utilsTestRows(EmoticonUtilsImpl::findUnicodeEmoticon(utilsTestRange(&document, 0, 9), utilsTestByText(0x1F600))),
            QList<ResultRow>({{"grinning-face", 0, kGrinning}, {"grinning-face", 3, kGrinning}, {"grinning-face", 7, kGrinning}}));
  EmoticonUtils::substituteTextEmoticon(utilsTestRange(&document, 0, 9), utilsTestByText(0x1F600));
  const QString object(QChar::ObjectReplacementCharacter);
  // The other emoji lies inside the selection but belongs to a different emoticon, so it stays
  // text.
  EXPECT_EQ(document.toPlainText(), object + "x" + object + kBigEyes + object + "y" + kGrinning);
  EmoticonUtils::substituteTextEmoticon(QTextCursor(&document), utilsTestByText(0x1F600));
  EXPECT_EQ(utilsTestObjectsCount(&document), 3) << "nothing without a selection";
  // The overload taking the document covers it whole and picks up the last face. The three objects
  // already made are left as they are.
  EmoticonUtils::substituteTextEmoticon(&document, utilsTestByText(0x1F600));
  EXPECT_EQ(utilsTestObjectsCount(&document), 4);
  EXPECT_EQ(EmoticonUtils::extractRecoveredEmoticonsPlainText(utilsTestAll(&document)), text);
}

TEST(EmoticonUtilsTest, TextSignsBecomeObjectsAndComeBack) {
  // ":D" directly follows a letter and still counts as a sign. ":-d" does not, because signs are
  // case-sensitive.
  const QString text = "Hi :-) there:D\n(bah) and (so) but :-d, (sn)";
  QTextDocument document;
  document.setPlainText(text);
  EXPECT_EQ(utilsTestRows(EmoticonUtils::findSymbolicEmoticons(utilsTestAll(&document))),
            QList<ResultRow>({{"slightly-smiling-face", 3, ":-)"},
                              {"grinning-face-with-big-eyes", 12, ":D"},
                              {"ewe", 15, "(bah)"},
                              {"soccer-ball", 25, "(so)"},
                              {"snail", 39, "(sn)"}}));
  // Each result also brings a format ready for insertion. It holds the emoticon and the text that
  // matched, here ":D", so the sign can be restored as typed.
  const QList<EmoticonSearchResult> found = EmoticonUtils::findSymbolicEmoticons(utilsTestAll(&document));
  EXPECT_EQ(EmoticonUtilsImpl::extractEmoticon(found[1].format), found[1].emoticon);
  EXPECT_EQ(EmoticonUtils::extractEmoticonText(found[1].format), ":D");

  EmoticonUtils::substituteSymbolicEmoticons(&document);
  EXPECT_EQ(utilsTestObjectsCount(&document), 5);
  EXPECT_EQ(EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(utilsTestAll(&document)), text);
  // The same objects can also be read as emoji. ":-d" never became an object and comes out
  // unchanged.
  EXPECT_EQ(EmoticonUtils::extractRecoveredEmoticonsPlainText(utilsTestAll(&document)),
            "Hi " + utilsTestEmoji(0x1F642) + " there" + kBigEyes + "\n" + utilsTestEmoji(0x1F411) + " and " +
                utilsTestEmoji(0x26BD) + " but :-d, " + utilsTestEmoji(0x1F40C));

  // Unlike the extract functions above, which return a string, this one changes the document
  // itself.
  EmoticonUtils::recoverSymbolicEmoticons(utilsTestAll(&document));
  EXPECT_EQ(document.toPlainText(), text);
  EXPECT_EQ(utilsTestObjectsCount(&document), 0);
  // The recovered text is plain text again.
  for (int i = 0; i < text.size(); ++i) EXPECT_FALSE(EmoticonUtils::isEmoticonFormat(utilsTestFormatAt(&document, i))) << i;
}

TEST(EmoticonUtilsTest, SignsOnlyInsideTheSelectionAndOnlyAsPlainText) {
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.insertText("a :-) ");
  QTextCharFormat link;
  link.setAnchor(true);
  // The address holds a sign too, but the search must leave both it and the link's visible text
  // alone.
  link.setAnchorHref("https://example.com/:-)");
  cursor.insertText("see :-) here", link);
  // The colon and the "-)" that follows are inserted with different formats, so this sign is split
  // across two pieces of text and must not match.
  cursor.insertText(" :");
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText("-) ;)", bold);
  // "a :-) see :-) here :-) ;)": only the first and the last sign lie in plain text of one format.
  EXPECT_EQ(utilsTestRows(EmoticonUtils::findSymbolicEmoticons(utilsTestAll(&document))),
            QList<ResultRow>({{"slightly-smiling-face", 2, ":-)"}, {"winking-face", 23, ";)"}}));
  EXPECT_TRUE(EmoticonUtils::findSymbolicEmoticons(utilsTestRange(&document, 2, 3)).isEmpty())
      << "one character is shorter than every sign";
  // The range 2 to 4 holds only ":-". The closing bracket at 4 lies outside, and one more
  // character in the next check makes the sign complete.
  EXPECT_TRUE(EmoticonUtils::findSymbolicEmoticons(utilsTestRange(&document, 2, 4)).isEmpty())
      << "a match behind the selection's end";
  EXPECT_EQ(EmoticonUtils::findSymbolicEmoticons(utilsTestRange(&document, 2, 5)).size(), 1);

  EmoticonUtils::substituteSymbolicEmoticons(&document);
  // The first sign shrinks from three characters to one, so the last one moves from 23 to 21.
  EXPECT_EQ(utilsTestRows(EmoticonUtils::findReplacedEmoticons(utilsTestAll(&document))),
            QList<ResultRow>({{"slightly-smiling-face", 2, ":-)"}, {"winking-face", 21, ";)"}}));
  EXPECT_TRUE(document.toPlainText().contains("see :-) here"));
  // The object takes the format of the text it replaced, so it is still bold.
  EXPECT_EQ(utilsTestFormatAt(&document, 21).fontWeight(), QFont::Bold);
}

TEST(EmoticonUtilsTest, ObjectsWithoutTextAndOtherObjects) {
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.insertText("x");
  EmoticonUtils::insertTextEmoticon(cursor, utilsTestByText(0x1F600));
  QTextImageFormat image;
  image.setName("data:image/png;base64,");
  image.setWidth(4);
  // An image is also stored as an object replacement character. Only the format tells it from an
  // emoticon, so looking for the character alone would not do.
  cursor.insertImage(image);
  cursor.insertText("y");
  cursor.insertBlock();
  cursor.insertText("z");
  EXPECT_EQ(EmoticonUtils::extractEmoticonText(utilsTestFormatAt(&document, 1)), "") << "grinning-face has no sign";
  // The emoji comes from the emoticon itself, so the missing sign does not matter. The image has
  // no text and is dropped.
  EXPECT_EQ(EmoticonUtils::extractRecoveredEmoticonsPlainText(utilsTestAll(&document)), "x" + kGrinning + "y\nz");
  // Without a sign the emoticon contributes nothing here, so "x" and "y" meet.
  EXPECT_EQ(EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(utilsTestAll(&document)), "xy\nz");
  EXPECT_EQ(EmoticonUtils::findReplacedEmoticons(utilsTestAll(&document)).size(), 1);

  LogCapture log;
  EmoticonUtils::recoverSymbolicEmoticons(utilsTestAll(&document));
  // One warning for the emoticon without a sign, and none for the image.
  EXPECT_EQ(log.messages(QtWarningMsg), QStringList({"Missing emoticon symbolic text property"}));
  // The object character left over is the image's.
  EXPECT_EQ(document.toPlainText(), "x" + QString(QChar::ObjectReplacementCharacter) + "y\nz")
      << "the object is removed, the image stays";
}

TEST(EmoticonUtilsTest, SignExpressionListsEverySignInOrder) {
  const QRegularExpression& signs = EmoticonUtilsImpl::symbolicEmoticonsRegExp();
  ASSERT_TRUE(signs.isValid());
  // Signs contain brackets, which are special in an expression and so must be escaped. At a given
  // position the first alternative that matches wins, not the longest, so the order of the list is
  // part of the behaviour.
  EXPECT_TRUE(signs.pattern().startsWith(QRegularExpression::escape(":-)") + "|" + QRegularExpression::escape(":)") + "|"));
  EXPECT_TRUE(signs.pattern().endsWith("|" + QRegularExpression::escape("(x)")));
  // Without the case-insensitive option ":-d" cannot match ":-D".
  EXPECT_EQ(signs.patternOptions(), QRegularExpression::NoPatternOption);
  // Comparing addresses shows that repeated calls return the same expression object and not a new
  // one.
  EXPECT_EQ(&signs, &EmoticonUtilsImpl::symbolicEmoticonsRegExp());
}

class EmoticonObjectTest : public ::testing::Test {
 protected:
  // Tests here switch the global source. Restoring Svg keeps the switch from leaking into later
  // tests, which expect to start with it.
  void TearDown() override { EmoticonConfig::instance()->setEmoticonsSource(EmoticonConfig::Svg); }

  static QSizeF intrinsicSize(QTextDocument* document, const QTextFormat& format) {
    // The unique_ptr deletes the handler when the call ends, so instance() is asked again for each
    // measurement.
    std::unique_ptr<emoticons_impl::EmoticonTextObject> handler(emoticons_impl::EmoticonTextObject::instance());
    return handler->intrinsicSize(document, 0, format);
  }
};

TEST_F(EmoticonObjectTest, SizeFollowsTheSourceAndTheFont) {
  QTextDocument document;
  QTextCharFormat format;
  QFont font("DejaVu Sans");
  font.setPixelSize(13);
  format.setFont(font);
  // The format already carries the 13-pixel font. Setting the emoticon must keep it, since the
  // expected sizes are computed from that font.
  EmoticonUtilsImpl::setEmoticonFormat(&format, utilsTestByText(0x1F600), QString());
  const double lineHeight = QFontMetricsF(font).height();
  // With SVG the object is as high as a text line and 4 wider than high.
  EXPECT_EQ(intrinsicSize(&document, format), QSizeF(lineHeight + 4, lineHeight));

  EmoticonConfig::instance()->setEmoticonsSource(EmoticonConfig::EmojiFont);
  // With the emoji font the size comes from the glyph's own bounds, plus 2 in height. The format
  // is the one made under Svg, so the source is looked up when measuring and not stored in the
  // format.
  const QRectF bounds = QFontMetricsF(Typography::emojiFont(font)).boundingRect(kGrinning);
  // An empty rectangle would mean that no glyph was measured, and the comparison below would prove
  // little.
  ASSERT_GT(bounds.width(), 0);
  EXPECT_EQ(intrinsicSize(&document, format), QSizeF(bounds.width(), bounds.height() + 2));

  QTextCharFormat unreadable;
  // The object type alone marks the format as an emoticon's, but there is no emoticon in it. The
  // handler must log this and give size 0 instead of using a null pointer.
  unreadable.setObjectType(EmoticonUtils::EmoticonObjectType);
  LogCapture log;
  EXPECT_EQ(intrinsicSize(&document, unreadable), QSizeF(0, 0));
  ASSERT_EQ(log.messages(QtCriticalMsg).size(), 1);
  // Only the start is compared, because the rest is the format as Qt prints it.
  EXPECT_TRUE(log.messages(QtCriticalMsg).first().startsWith("Can't extract Emoticon from QTextFormat: QTextFormat("));
}

TEST_F(EmoticonObjectTest, PreparedDocumentsDrawTheirObjects) {
  for (const EmoticonConfig::EmoticonsSource source : {EmoticonConfig::Svg, EmoticonConfig::EmojiFont}) {
    SCOPED_TRACE(int(source));
    EmoticonConfig::instance()->setEmoticonsSource(source);
    QTextDocument document;
    document.setDefaultFont(QFont("DejaVu Sans", 14));
    // Without a widget the pixel ratio is the application's.
    EmoticonUtils::prepareDocument(&document, nullptr);
    // The handler takes the ratio from the document, so it must be settled by prepareDocument()
    // before anything is drawn.
    EXPECT_EQ(emoticons_impl::EmoticonTextObject::getPixelRatio(&document), qApp->devicePixelRatio());
    document.setPlainText("Good :-) news " + kGrinning + kBigEyes + " (f)");
    EmoticonUtils::substituteSymbolicEmoticons(&document);
    EmoticonUtils::substituteAll(&document);
    // Two signs, ":-)" and "(f)", and two emoji. The second substitution leaves the objects of the
    // first in place.
    ASSERT_EQ(utilsTestObjectsCount(&document), 4);

    const double ratio = qApp->devicePixelRatio();
    const QSize size = document.size().toSize();
    // The document's size is in logical units, so the image needs size times ratio in real pixels.
    // Setting the ratio on the image then lets the painter work in logical units.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
      // The block ends the painter before the image is saved and its pixels are read.
      QPainter painter(&image);
      document.drawContents(&painter);
    }
    writeScreenshot(image, source == EmoticonConfig::Svg ? "svg" : "emoji-font");

    // The object of ":-)" sits behind "Good ": its middle is yellow, not the white page.
    QTextCursor cursor(&document);
    cursor.setPosition(5);
    const QRectF line = document.documentLayout()->blockBoundingRect(document.begin());
    const QTextLine textLine = document.begin().layout()->lineForTextPosition(5);
    // The object's left edge in the line plus half its width gives its middle, whichever source
    // set the width.
    const double x = textLine.cursorToX(5) + intrinsicSize(&document, utilsTestFormatAt(&document, 5)).width() / 2;
    // The position is logical, but pixelColor() takes real pixels, hence the factor at the end.
    const QColor middle = image.pixelColor(QPointF(line.left() + x, line.top() + textLine.y() + textLine.height() / 2).toPoint() * ratio);
    EXPECT_GT(middle.red(), 200);
    EXPECT_GT(middle.green(), 150);
    // Blue decides: the white page would pass the checks on red and green, but its blue is 255.
    EXPECT_LT(middle.blue(), 120) << middle.name().toStdString();
  }
}

TEST_F(EmoticonObjectTest, UnreadableObjectsDrawNothing) {
  QTextDocument document;
  QTextCharFormat unreadable;
  unreadable.setObjectType(EmoticonUtils::EmoticonObjectType);
  QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
  // The image must start fully transparent, since a QImage's memory is uninitialised and the last
  // check expects the value 0.
  image.fill(Qt::transparent);
  std::unique_ptr<emoticons_impl::EmoticonTextObject> handler(emoticons_impl::EmoticonTextObject::instance());
  // The application is the handler's parent, but the unique_ptr deletes it first. A deleted
  // QObject removes itself from its parent, so it is not deleted twice.
  EXPECT_EQ(handler->parent(), QCoreApplication::instance());
  LogCapture log;
  {
    QPainter painter(&image);
    // The format has the object type but no emoticon, so drawing has to stop after logging one
    // critical message.
    handler->drawObject(&painter, QRectF(0, 0, 20, 20), &document, 0, unreadable);
  }
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 1);
  // 0 means alpha 0 as well as no colour: the centre of the rectangle was left untouched.
  EXPECT_EQ(image.pixel(10, 10), 0u);
}
