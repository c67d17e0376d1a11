// Emoji in the message editor, driven through keys, the clipboard and input-method commits: what is
// written after an emoji keeps the look of the text before it, an emptied editor writes in its own
// font, a picture is sized from the text around it, and an emoji cluster entered in pieces is one
// picture that gives back exactly the characters entered.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <utility>

#include "EditorTestSupport.h"
#include "look/EmojiPictures.h"
#include "look/Typography.h"
#include "support/DrawnLook.h"
#include "support/EmojiLookCases.h"
#include "support/QtGuiPrinters.h"
#include "support/Screenshot.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/impl/EmoticonUtilsImpl.h"

namespace message_editor_test {

namespace {

QString ucs4(const char32_t* codePoints) { return QString::fromUcs4(codePoints); }

const QString kTroll = ucs4(U"\U0001F9CC");  // not in the emoticon set
const QString kD = ucs4(U"\U0001F1E9");
const QString kE = ucs4(U"\U0001F1EA");
const QString kF = ucs4(U"\U0001F1EB");
const QString kR = ucs4(U"\U0001F1F7");
const QString kThumbsUp = ucs4(U"\U0001F44D");  // in the set
const QString kHandWithFingers = ucs4(U"\U0001FAF0");
const QString kMediumTone = ucs4(U"\U0001F3FD");
const QString kMan = ucs4(U"\U0001F468");
const QString kWoman = ucs4(U"\U0001F469");
const QString kGirl = ucs4(U"\U0001F467");
const QString kJoiner = ucs4(U"\u200D");
const QString kHeart = ucs4(U"\u2764");  // in the set
const QString kEmojiSelector = ucs4(U"\uFE0F");
const QString kKeycap = ucs4(U"#\uFE0F\u20E3");

enum class Way { Typed, Pasted, Committed };

const char* nameOf(Way way) {
  switch (way) {
    case Way::Typed:
      return "typed";
    case Way::Pasted:
      return "pasted";
    case Way::Committed:
      return "committed";
  }
  return "";
}

// A piece of text entered one way; typed means one key event per code point.
struct Entry {
  Way way;
  QString text;
};

}  // namespace

class EditorEmojiTest : public EditorFixture {
 protected:
  void enter(const Entry& entry) {
    switch (entry.way) {
      case Way::Typed:
        for (const char32_t codePoint : entry.text.toUcs4()) typeCharacter(QString::fromUcs4(&codePoint, 1));
        break;
      case Way::Pasted: {
        auto* data = new QMimeData;
        data->setText(entry.text);
        QApplication::clipboard()->setMimeData(data);
        press(Qt::Key_V, Qt::ControlModifier);
        break;
      }
      case Way::Committed:
        commit(entry.text);
        break;
    }
  }
  void enter(const QList<Entry>& entries) {
    for (const Entry& entry : entries) enter(entry);
  }

  QTextCharFormat formatAt(int position) const {
    QTextCursor cursor(document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
  }

  // The face each glyph run of the text at [position, position + length) is drawn in.
  QList<std::pair<QString, double>> facesAt(int position, int length) const {
    const QTextBlock block = document()->findBlock(position);
    document()->documentLayout()->blockBoundingRect(block);
    QList<std::pair<QString, double>> faces;
    for (const QGlyphRun& run : block.layout()->glyphRuns(position - block.position(), length)) {
      const std::pair<QString, double> face(run.rawFont().familyName(), run.rawFont().pixelSize());
      if (!faces.contains(face)) faces.append(face);
    }
    return faces;
  }

  // The glyphs of the whole document as its layout draws them.
  drawn_look::Glyphs drawnDocumentGlyphs() const { return drawn_look::glyphsOf(document()); }

  int endPosition() const { return document()->characterCount() - 1; }

  // Each object of the document: "picture " and the characters it shows, or "emoticon " and the
  // emoticon's emoji.
  QStringList objects() const {
    QStringList found;
    const QString text = documentString().plainText();
    for (qsizetype i = text.indexOf(QChar::ObjectReplacementCharacter); i >= 0;
         i = text.indexOf(QChar::ObjectReplacementCharacter, i + 1)) {
      const QTextCharFormat format = formatAt(int(i));
      if (EmojiPictures::isPictureFormat(format)) {
        found << "picture " + EmojiPictures::pictureText(format);
      } else if (const Emoticon* emoticon = emoticons_impl::EmoticonUtilsImpl::extractEmoticon(format)) {
        found << "emoticon " + emoticon->unicodeText();
      } else {
        found << "object";
      }
    }
    return found;
  }

  enum class Emptying { Sent, SentSelected, ClearedSelected, EmptyTextSet, EmptyDraftRestored };
  void empty(Emptying emptying) {
    switch (emptying) {
      case Emptying::SentSelected:
        textEdit()->selectAll();
        [[fallthrough]];
      case Emptying::Sent:
        EXPECT_NE(sentText(), "<not sent>");
        // What the view does once the server has the message.
        m_editor->clear();
        break;
      case Emptying::ClearedSelected:
        textEdit()->selectAll();
        m_editor->clear();
        break;
      case Emptying::EmptyTextSet:
        m_editor->setText(QString());
        break;
      case Emptying::EmptyDraftRestored:
        m_editor->restoreFromSnapshot(TextMessageEditorSnapshot());
        break;
    }
  }
};

// Whatever the emoji and however it and the text after it came in, the text after it is written
// as the text before it: the same format and the same face.
TEST_F(EditorEmojiTest, TextAfterAnEmojiKeepsTheFormatOfTheTextBeforeIt) {
  const struct {
    const char* name;
    QString emoji;
  } emoji[] = {
      {"an emoji the set lacks", kTroll},
      {"a flag", kD + kE},
      {"a skin-toned emoji", kThumbsUp + kMediumTone},
      {"a keycap", kKeycap},
  };
  const Way ways[] = {Way::Typed, Way::Pasted, Way::Committed};
  for (const auto& e : emoji) {
    for (const Way emojiWay : ways) {
      for (const Way textWay : ways) {
        SCOPED_TRACE(QString("%1 %2, text %3").arg(e.name, nameOf(emojiWay), nameOf(textWay)).toStdString());
        makeEditor();
        enter({Way::Typed, "ab "});
        enter({emojiWay, e.emoji});
        const int after = endPosition();
        enter({textWay, "cd"});
        ASSERT_EQ(m_editor->text(), "ab " + e.emoji + "cd");
        ASSERT_EQ(endPosition(), after + 2);
        EXPECT_TRUE(formatAt(after) == formatAt(0));
        EXPECT_TRUE(formatAt(after + 1) == formatAt(0));
        EXPECT_EQ(facesAt(after, 2), facesAt(0, 2));
        // The cursor writes on in the same look.
        EXPECT_TRUE(textEdit()->textCursor().charFormat() == formatAt(0));
      }
    }
  }
  // Come back behind an emoji with the keys, or to the start before one, and write there.
  for (const auto& e : emoji) {
    SCOPED_TRACE(e.name);
    makeEditor();
    enter({Way::Typed, "ab "});
    enter({Way::Pasted, e.emoji + " z " + e.emoji});
    const int back = endPosition() - int(documentString().plainText().indexOf(" z"));
    for (int i = 0; i < back; ++i) QTest::keyClick(qtEditor(), Qt::Key_Left);
    enter({Way::Typed, "cd"});
    QTest::keyClick(qtEditor(), Qt::Key_Home);
    QTest::keyClick(qtEditor(), Qt::Key_Delete);
    QTest::keyClick(qtEditor(), Qt::Key_Delete);
    QTest::keyClick(qtEditor(), Qt::Key_Delete);
    enter({Way::Typed, "ef"});
    ASSERT_EQ(m_editor->text(), "ef" + e.emoji + "cd z " + e.emoji);
    const int cd = int(documentString().plainText().indexOf("cd"));
    EXPECT_TRUE(formatAt(cd) == formatAt(0));
    EXPECT_TRUE(formatAt(cd + 1) == formatAt(0));
    EXPECT_TRUE(formatAt(0) == formatAt(int(documentString().plainText().indexOf("z"))));
    EXPECT_EQ(facesAt(cd, 2), facesAt(0, 2));
  }
  makeEditor();
  enter({Way::Typed, "ab "});
  enter({Way::Typed, kTroll + kD + kE});
  enter({Way::Typed, " cd"});
  writeScreenshot(m_editor.get(), "message_editor_text_after_emoji");
}

// However the editor was emptied, the next text is written as in a new editor, and the markup's
// font switch reaches it.
TEST_F(EditorEmojiTest, AnEmptiedEditorWritesInItsOwnFont) {
  enter({Way::Typed, "x"});
  const QTextCharFormat ownFormat = formatAt(0);
  const auto ownFaces = facesAt(0, 1);
  ASSERT_EQ(ownFaces.size(), 1);
  ASSERT_EQ(ownFaces.first().first, "DejaVu Sans");

  const struct {
    const char* name;
    Emptying emptying;
  } cases[] = {
      {"sent, then emptied as the view does", Emptying::Sent},
      {"sent with everything selected", Emptying::SentSelected},
      {"cleared with everything selected", Emptying::ClearedSelected},
      {"an empty text set", Emptying::EmptyTextSet},
      {"an empty draft restored", Emptying::EmptyDraftRestored},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    makeEditor();
    enter({Way::Typed, "ab " + kTroll});
    empty(c.emptying);
    ASSERT_TRUE(m_editor->isEmpty());
    enter({Way::Typed, "x"});
    EXPECT_TRUE(formatAt(0) == ownFormat);
    EXPECT_EQ(facesAt(0, 1), ownFaces);
    m_editor->setMonospacedFontEnabled(true);
    enter({Way::Typed, "y"});
    ASSERT_EQ(m_editor->text(), "xy");
    const auto faces = facesAt(0, 2);
    ASSERT_EQ(faces.size(), 1);
    EXPECT_EQ(faces.first().first, "DejaVu Sans Mono");
  }
}

// The editor's own font sizes its pictures, however many come in a row, and a new font resizes
// them.
TEST_F(EditorEmojiTest, APicturesSizeFollowsTheTextAroundIt) {
  enter({Way::Typed, "ab "});
  enter({Way::Typed, kTroll + kTroll + kTroll});
  enter({Way::Pasted, kD + kE + kF + kR + kHandWithFingers + kMediumTone});
  enter({Way::Typed, kTroll + kTroll});
  ASSERT_EQ(objects().size(), 8);
  QList<QSizeF> sizes;
  for (int position = 3; position < endPosition(); ++position) {
    const QTextCharFormat format = formatAt(position);
    if (EmojiPictures::isPictureFormat(format))
      sizes << EmojiPictures::instance()->intrinsicSize(document(), position, format);
  }
  // As large as a picture made in a new editor of the same font.
  makeEditor();
  enter({Way::Typed, kTroll});
  const QSizeF single = EmojiPictures::instance()->intrinsicSize(document(), 0, formatAt(0));
  EXPECT_EQ(sizes, QList<QSizeF>(8, single));

  m_config.m_fontPointSize = 20;
  emit m_config.updated();
  const QSizeF larger = EmojiPictures::instance()->intrinsicSize(document(), 0, formatAt(0));
  EXPECT_GT(larger.height(), single.height() * 1.5);
}

// A cluster entered in pieces, or at once, is one picture; the set's emoticon is taken only for a
// cluster that is that emoticon. Undo takes back the last piece with the picture it made, and the
// text sent is the characters entered.
TEST_F(EditorEmojiTest, AClusterEnteredInPiecesIsOnePicture) {
  struct Case {
    const char* name;
    QList<Entry> entries;
    QStringList objects;
    // Text signs become emoticons: emoji are pictures alone.
    bool symbolic = false;
  };
  const QList<Case> cases = {
      {"a flag typed one indicator at a time", {{Way::Typed, kD}, {Way::Typed, kE}}, {"picture " + kD + kE}},
      {"a flag pasted", {{Way::Pasted, kD + kE}}, {"picture " + kD + kE}},
      {"two flags typed one indicator at a time",
       {{Way::Typed, kD}, {Way::Typed, kE}, {Way::Typed, kF}, {Way::Typed, kR}},
       {"picture " + kD + kE, "picture " + kF + kR}},
      {"a flag committed one indicator at a time", {{Way::Committed, kF}, {Way::Committed, kR}}, {"picture " + kF + kR}},
      {"a skin tone typed after an emoticon of the set",
       {{Way::Typed, kThumbsUp}, {Way::Typed, kMediumTone}},
       {"picture " + kThumbsUp + kMediumTone}},
      {"a skin-toned emoticon of the set pasted", {{Way::Pasted, kThumbsUp + kMediumTone}},
       {"picture " + kThumbsUp + kMediumTone}},
      {"a skin tone pasted after an emoticon of the set",
       {{Way::Typed, kThumbsUp}, {Way::Pasted, kMediumTone}},
       {"picture " + kThumbsUp + kMediumTone}},
      {"a skin tone typed after an emoji the set lacks",
       {{Way::Typed, kHandWithFingers}, {Way::Typed, kMediumTone}},
       {"picture " + kHandWithFingers + kMediumTone}},
      {"a skin-toned emoji the set lacks pasted", {{Way::Pasted, kHandWithFingers + kMediumTone}},
       {"picture " + kHandWithFingers + kMediumTone}},
      {"a keycap typed one character at a time", {{Way::Typed, kKeycap}}, {"picture " + kKeycap}},
      {"a family typed one person at a time",
       {{Way::Typed, kMan}, {Way::Typed, kJoiner}, {Way::Typed, kWoman}, {Way::Typed, kJoiner}, {Way::Typed, kGirl}},
       {"picture " + kMan + kJoiner + kWoman + kJoiner + kGirl}},
      {"the set's emoticon alone stays the set's", {{Way::Typed, kThumbsUp}}, {"emoticon " + kThumbsUp}},
      {"a heart typed with its emoji selector", {{Way::Typed, kHeart}, {Way::Typed, kEmojiSelector}}, {"emoticon " + kHeart}},
      {"a heart pasted with its emoji selector", {{Way::Pasted, kHeart + kEmojiSelector}}, {"emoticon " + kHeart}},
      {"a flag typed one indicator at a time, signs replaced", {{Way::Typed, kD}, {Way::Typed, kE}},
       {"picture " + kD + kE}, true},
      {"a skin tone typed after an emoji, signs replaced", {{Way::Typed, kThumbsUp}, {Way::Typed, kMediumTone}},
       {"picture " + kThumbsUp + kMediumTone}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_config.m_symbolic = c.symbolic;
    makeEditor();
    enter({Way::Typed, "x "});
    QString entered = "x ";
    for (const Entry& entry : c.entries) {
      enter(entry);
      entered += entry.text;
      expectMirrorEqualsDocument(c.name);
    }
    EXPECT_EQ(objects(), c.objects);
    EXPECT_EQ(m_editor->text(), entered);

    // Back before the last step and forth again.
    m_editor->undo();
    const QString before = m_editor->text();
    EXPECT_LT(before.size(), entered.size());
    EXPECT_TRUE(entered.startsWith(before));
    expectMirrorEqualsDocument("undone");
    m_editor->redo();
    EXPECT_EQ(objects(), c.objects);
    EXPECT_EQ(m_editor->text(), entered);
    expectMirrorEqualsDocument("redone");

    enter({Way::Typed, " y"});
    EXPECT_EQ(objects(), c.objects);
    EXPECT_EQ(sentText(), entered + " y");
  }
}

// One Backspace behind an emoji cluster, or one Delete in front of it, takes the whole cluster: the
// set's emoticons with the U+FE0F behind their object, pictures, and the sequences left as text,
// in both modes and however the cluster came in. Undo gives it back as it was.
TEST_F(EditorEmojiTest, OneKeyRemovesAWholeEmojiCluster) {
  QList<emoji_look::Case> clusters;
  for (const emoji_look::Case& c : emoji_look::cases()) {
    if (EmojiPictures::clusters(c.text).size() == 1) clusters.append(c);
  }
  ASSERT_GE(clusters.size(), 20);
  clusters += {
      {"an emoji the set lacks", kTroll, drawn_look::Look::Colour},
      {"a flag", kD + kE, drawn_look::Look::Colour},
      {"a skin-toned emoticon of the set", kThumbsUp + kMediumTone, drawn_look::Look::Colour},
      {"a rainbow flag", ucs4(U"\U0001F3F3\uFE0F\u200D\U0001F308"), drawn_look::Look::Colour},
      {"a family", kMan + kJoiner + kWoman + kJoiner + kGirl, drawn_look::Look::Colour},
      {"a heart on fire", ucs4(U"\u2764\uFE0F\u200D\U0001F525"), drawn_look::Look::Colour},
  };
  for (const bool symbolic : {false, true}) {
    m_config.m_symbolic = symbolic;
    for (const emoji_look::Case& c : clusters) {
      for (const Way way : {Way::Typed, Way::Pasted}) {
        for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
          SCOPED_TRACE(QString("%1 %2, %3%4")
                           .arg(c.name, nameOf(way), key == Qt::Key_Delete ? "Delete" : "Backspace",
                                symbolic ? ", signs replaced" : "")
                           .toStdString());
          makeEditor();
          enter({Way::Typed, "x "});
          enter({way, c.text});
          enter({Way::Typed, " y"});
          const QString entered = "x " + c.text + " y";
          ASSERT_EQ(m_editor->text(), entered);
          const QStringList objectsEntered = objects();
          for (int i = 0; i < 2; ++i) press(Qt::Key_Left);
          if (key == Qt::Key_Delete) press(Qt::Key_Left);
          press(key);
          EXPECT_EQ(m_editor->text(), "x  y");
          EXPECT_EQ(objectCount(), 0);
          expectMirrorEqualsDocument("removed");
          m_editor->undo();
          EXPECT_EQ(m_editor->text(), entered);
          EXPECT_EQ(objects(), objectsEntered);
          expectMirrorEqualsDocument("undone");
          m_editor->redo();
          EXPECT_EQ(m_editor->text(), "x  y");
          m_editor->undo();
          EXPECT_EQ(sentText(), entered);
        }
      }
    }
  }
}

// Backspace still takes one code point of text that is no emoji: an accent written behind its
// letter, a letter behind a joiner.
TEST_F(EditorEmojiTest, BackspaceTakesOneCodePointOfOtherText) {
  const struct {
    const char* name;
    QString text;
    QString left;
  } cases[] = {
      {"a combining accent", ucs4(U"e\u0301"), "e"},
      {"Arabic letters with a joiner", ucs4(U"\u0644\u200D\u0645"), ucs4(U"\u0644\u200D")},
      {"a Devanagari conjunct", ucs4(U"\u0915\u094D\u0937"), ucs4(U"\u0915\u094D")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    makeEditor();
    enter({Way::Pasted, "x " + c.text});
    press(Qt::Key_Backspace);
    EXPECT_EQ(m_editor->text(), "x " + c.left);
  }
}

// The editor draws each character or sequence in colour or as text as the history and the room
// list draw it (emoji_look::cases), whether it is pasted or an input method commits it between
// typed words, and sends it as it came.
TEST_F(EditorEmojiTest, EmojiAndTextLookAsTheHistoryDrawsThem) {
  for (const emoji_look::Case& c : emoji_look::cases()) {
    SCOPED_TRACE(c.name);
    const QString text = emoji_look::between(c.text);
    for (const bool pasted : {true, false}) {
      SCOPED_TRACE(pasted ? "pasted" : "committed by an input method");
      // A new editor each time: the look of one case is no matter of the cases before it.
      makeEditor();
      if (pasted) {
        m_editor->insertText(text);
      } else {
        type("a ");
        commit(c.text);
        type(" b");
      }
      EXPECT_EQ(drawn_look::lookOf(drawnDocumentGlyphs(), text, c.text, Typography::emojiFontFamily()), c.look);
      EXPECT_EQ(m_editor->text(), text);
      expectMirrorEqualsDocument(c.name);
    }
  }
}

// An emoji of the set picked is sent so that the history shows it as the emoji it was: one that
// is text by default with U+FE0F behind it, and the editor shows it in colour.
TEST_F(EditorEmojiTest, AnEmojiPickedIsSentAsAnEmoji) {
  const struct {
    char32_t codePoint;
    QString sent;
  } cases[] = {
      {U'\u2764', QString::fromUcs4(U"\u2764\uFE0F")},
      {U'\u263A', QString::fromUcs4(U"\u263A\uFE0F")},
      {U'\u2122', QString::fromUcs4(U"\u2122\uFE0F")},
      {U'\u2615', QString::fromUcs4(U"\u2615")},
      {U'\U0001F600', QString::fromUcs4(U"\U0001F600")},
  };
  for (const auto& c : cases) {
    const Emoticon* emoticon =
        EmoticonList::instance()->emoticonByUnicodeCharacter(QString::fromUcs4(&c.codePoint, 1));
    ASSERT_NE(emoticon, nullptr) << int(c.codePoint);
    SCOPED_TRACE(emoticon->name().toStdString());
    makeEditor();
    type("a ");
    m_editor->insertEmoticon(emoticon);
    EXPECT_EQ(objectCount(), 1);
    EXPECT_EQ(drawn_look::lookOf(drawnDocumentGlyphs(), "a " + c.sent, c.sent, Typography::emojiFontFamily()),
              drawn_look::Look::Colour);
    EXPECT_EQ(sentText(), "a " + c.sent);
  }
}

}  // namespace message_editor_test
