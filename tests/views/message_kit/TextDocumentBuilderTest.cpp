/*
 * Builds documents from chat messages with TextDocumentBuilder and checks the text, character
 * formats and layout they end up with. Most tests take the same path: a stored text and a markup
 * become a message, the builder turns it into a document, and the test searches the plain text for
 * a word and reads the format at that position. This works because toPlainText() replaces
 * characters one for one, so an index in it is also a position in the document. The link tests
 * build each message a second way and compare the two documents whole. The tests share one widget,
 * palette and image handler per fixture and rely on user 5 being "ann", user 6 being "bob" and
 * user 99 being unknown.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPalette>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>

#include <memory>
#include <tuple>

#include "MessageKitTestSupport.h"
#include "core/html_util/MarkupReading.h"
#include "engine/TextMessageUtil.h"
#include "look/MPalette.h"
#include "look/Typography.h"
#include "support/DrawnLook.h"
#include "support/EmojiLookCases.h"
#include "support/LogCapture.h"
#include "views/message_kit/TextDocument.h"
#include "views/message_kit/TextDocumentBuilder.h"
#include "tests/core/html_util/DocumentDescription.h"

using text_message_view_kit::ImageBlockBreaksProperty;
using text_message_view_kit::TextDocument;
using text_message_view_kit::TextDocumentBuilder;

namespace text_document_builder_test {

using message_kit_test::formatAt;
using message_kit_test::message;
using message_kit_test::positionOfObject;

// Supplies a builder that makes documents for display, with the palette and font that the expected
// formats are compared with. Members are destroyed in reverse order, so the palette declared first
// outlives the widget it was set on.
class TextDocumentBuilderTest : public message_kit_test::MessageKitEngineTest {
 protected:
  void SetUp() override {
    MessageKitEngineTest::SetUp();
    m_palette.setInstanceOn(&m_widget);
    // The builder takes its documents' default font from this widget, and the plain text test
    // gives its reference document the same one. Both must agree, or formats that are equal would
    // be compared under different fonts.
    m_widget.setFont(QFont("DejaVu Sans", 11));
  }
  // Gives a new builder at each call. With a widget the documents become its children, so a test
  // may drop the raw pointer; a test that builds many wraps them in a unique_ptr instead to free
  // them sooner.
  TextDocumentBuilder displayBuilder() { return TextDocumentBuilder(engine(), &m_handler, &m_widget); }
  // Asks the palette anew each time, so the colour is the one in force at the call, not the one at
  // set-up.
  QColor linkColor() const { return m_palette.link(); }

  MPalette m_palette;
  QWidget m_widget;
  message_kit_test::PlaceholderImageHandler m_handler;
};

// Covers how stored tags and typed names become links. "@user#5" is shown as "@ann", the unknown
// "@user#99" as "@unknown99" without a link, and the doubled "@@" in "x@@y" as a single plain "@".
// A typed name matches in another case too and keeps its spelling: "@ANN" links to user 5.
TEST_F(TextDocumentBuilderTest, MentionsOfKnownUsersLinkAndOthersStayText) {
  const QString stored = "Hi @user#5 and @user#99, mail x@@y; @user#5 again, @ANN and Joe@annex; @user#6";
  TextDocument* document = displayBuilder().createMessageBodyTextDocument(message(stored, TextMarkupType::TextPlain));
  const QString text = document->toPlainText();
  EXPECT_EQ(text, "Hi @ann and @unknown99, mail x@y; @ann again, @ANN and Joe@annex; @bob");
  struct Mention {
    QString at;
    QString href;  // empty: no link
  };
  // Each text is looked up by its first occurrence, so "@ann" carries the word after it to tell
  // its two places apart.
  const QList<Mention> mentions = {
      {"@ann and", "quelda:///user/5"},   {"@unknown99", ""},           {"@y", ""},
      {"@ann again", "quelda:///user/5"}, {"@ANN", "quelda:///user/5"}, {"@annex", "quelda:///user/5"},
      {"@bob", "quelda:///user/6"},
  };
  for (const Mention& m : mentions) {
    const int position = int(text.indexOf(m.at));
    ASSERT_GE(position, 0) << m.at.toStdString();
    const QTextCharFormat format = formatAt(document, position);
    EXPECT_EQ(format.anchorHref(), m.href) << m.at.toStdString();
    // For text that is no mention the empty href is the whole check; colour and underline are
    // compared for links alone.
    if (m.href.isEmpty()) continue;
    EXPECT_TRUE(format.isAnchor());
    EXPECT_EQ(format.foreground().color(), linkColor());
    EXPECT_EQ(format.underlineStyle(), QTextCharFormat::NoUnderline);
    // "@ann" alone is the mention, also inside "@annex".
    EXPECT_EQ(formatAt(document, position + 3).anchorHref(), m.href);
  }
  // Offset 4 of "@annex" is the "e", the first character after the name, where the link must have
  // ended.
  EXPECT_FALSE(formatAt(document, int(text.indexOf("@annex")) + 4).isAnchor());
  // Parentage decides who deletes the document: here the widget does, which is why this test
  // doesn't.
  EXPECT_EQ(document->parent(), &m_widget);
  EXPECT_EQ(document->defaultFont(), m_widget.font());
  EXPECT_FALSE(document->isUndoRedoEnabled());
  EXPECT_TRUE(document->isLayoutEnabled());
}

TEST_F(TextDocumentBuilderTest, MentionsAreFoundInEveryParagraphAndALongerNameWins) {
  // The user must exist before the document is built, as names are matched during the build. "ann
  // lee" begins with the name of user 5, so "@ann lee" could match either user and must link to
  // user 7 over all 8 characters.
  m_engine->userEngine()->createUser(makeUser(7, "ann lee"));
  // One paragraph without a mention, one with two users, list items, a name written with a
  // no-break space, and a text with an "@" that mentions nobody.
  const QString stored =
      "<p>Plain start</p><p>@user#6 meets @user#5 and @user#7.</p><ul><li>Ask @USER#6 or a@b</li>"
      "<li>@ann&nbsp;lee and @annie</li></ul><p>end @ @bob</p>";
  TextDocument* document = displayBuilder().createMessageBodyTextDocument(message(stored, TextMarkupType::TextHtml));
  const QString text = document->toPlainText();
  // The plain text shows the no-break space as a space.
  EXPECT_EQ(text, "Plain start\n@bob meets @ann and @ann lee.\nAsk @USER#6 or a@b\n@ann lee and @annie\nend @ @bob");
  struct Expected {
    QString at;
    int nth;
    // Characters from there that link to the user; empty href: no link.
    int length;
    QString href;
  };
  // "@USER#6" stays as written: the stored tag is recognised in lower case, unlike a typed name.
  // "@annie" links its first 4 characters to ann and leaves "ie" plain. The last "@bob" is the
  // second one in the text, hence its nth of 1.
  const QList<Expected> expected = {
      {"@bob meets", 0, 4, "quelda:///user/6"},   {"@ann and", 0, 4, "quelda:///user/5"},
      {"@ann lee.", 0, 8, "quelda:///user/7"},    {"@USER#6", 0, 1, ""},
      {"@b\n", 0, 1, ""},                         {"@ann lee and", 0, 8, "quelda:///user/7"},
      {"@annie", 0, 4, "quelda:///user/5"},      {"ie\n", 0, 1, ""},
      {"@ @bob", 0, 1, ""},                      {"@bob", 1, 4, "quelda:///user/6"},
      {"Plain", 0, 5, ""},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.at.toStdString());
    qsizetype position = text.indexOf(e.at);
    // Steps from the first occurrence to the one wanted; with nth 1 it searches once more,
    // starting one character further on. If there are too few occurrences the index may become -1,
    // which the next check catches.
    for (int n = 0; n < e.nth; ++n) position = text.indexOf(e.at, position + 1);
    ASSERT_GE(position, 0);
    // Looks at each character of the stretch, not just its ends, so a hole in the middle of a link
    // would show as well.
    for (int i = 0; i < e.length; ++i) {
      const QTextCharFormat format = formatAt(document, int(position) + i);
      EXPECT_EQ(format.anchorHref(), e.href) << i;
      EXPECT_EQ(format.isAnchor(), !e.href.isEmpty()) << i;
    }
  }
  // The link stops after the name.
  EXPECT_FALSE(formatAt(document, int(text.indexOf("@ann lee.")) + 8).isAnchor());
}

TEST_F(TextDocumentBuilderTest, LinksAreDetectedOnlyInPlainText) {
  const QString stored = "see www.example.com/a mail ann@example.com or https://x.example/p?q=1 now";
  struct Case {
    TextMarkupType markup;
    bool linked;
  };
  for (const Case c : {Case{TextMarkupType::TextPlain, true}, Case{TextMarkupType::TextCode, false},
                       Case{TextMarkupType::TextLatex, false}}) {
    TextDocument* document = displayBuilder().createMessageBodyTextDocument(message(stored, c.markup));
    const QString text = document->toPlainText();
    const QList<std::pair<QString, QString>> links = {{"www.example.com/a", "http://www.example.com/a"},
                                                      {"ann@example.com", "mailto:ann@example.com"},
                                                      {"https://x.example/p?q=1", "https://x.example/p?q=1"}};
    for (const auto& [written, href] : links) {
      const int start = int(text.indexOf(written));
      // The first and last character stand for the whole address, and the check after this loop
      // looks at the character behind it. Together they pin both ends of the link.
      for (const int position : {start, start + int(written.size()) - 1}) {
        const QTextCharFormat format = formatAt(document, position);
        EXPECT_EQ(format.isAnchor(), c.linked) << written.toStdString();
        if (!c.linked) continue;
        EXPECT_EQ(format.anchorHref(), href);
        EXPECT_EQ(format.foreground().color(), linkColor());
        // Unlike mentions, which have no underline, detected addresses are underlined.
        EXPECT_EQ(format.underlineStyle(), QTextCharFormat::SingleUnderline);
      }
      EXPECT_FALSE(formatAt(document, start + int(written.size())).isAnchor()) << written.toStdString();
    }
  }
}

// The address of an entity ends with the digits of its id, so in "room/12). ok" the bracket and
// the full stop stay outside the link.
TEST_F(TextDocumentBuilderTest, APastedEntityLinkStopsAtItsId) {
  TextDocument* document =
      displayBuilder().createMessageBodyTextDocument(message("in quelda:///room/12). ok", TextMarkupType::TextPlain));
  const QString text = document->toPlainText();
  EXPECT_EQ(formatAt(document, int(text.indexOf("12"))).anchorHref(), "quelda:///room/12");
  EXPECT_FALSE(formatAt(document, int(text.indexOf(")."))).isAnchor());
}

// A link without a colour gets the palette's, while one that sets its own in the markup keeps it:
// "red" stays #ff0000 and "plain" takes the link colour. A mention in the same paragraph is linked
// as usual.
TEST_F(TextDocumentBuilderTest, HtmlAndMarkdownAnchorsKeepTheirHrefAndOwnColour) {
  const QString html =
      "<p><a href='https://a.example'>plain</a> and "
      "<a href='https://b.example' style='color:#ff0000'>red</a> @user#5</p>";
  TextDocument* document = displayBuilder().createMessageBodyTextDocument(message(html, TextMarkupType::TextHtml));
  const QString text = document->toPlainText();
  EXPECT_EQ(text, "plain and red @ann");
  const QTextCharFormat plain = formatAt(document, int(text.indexOf("plain")));
  EXPECT_EQ(plain.anchorHref(), "https://a.example");
  EXPECT_EQ(plain.foreground().color(), linkColor());
  EXPECT_EQ(plain.underlineStyle(), QTextCharFormat::SingleUnderline);
  const QTextCharFormat red = formatAt(document, int(text.indexOf("red")));
  EXPECT_EQ(red.anchorHref(), "https://b.example");
  EXPECT_EQ(red.foreground().color(), QColor("#ff0000"));
  EXPECT_EQ(formatAt(document, int(text.indexOf("@ann"))).anchorHref(), "quelda:///user/5");

  const QString markdown = "**bold** [site](https://c.example) and text";
  // The pointer moves on to a second document; the first one still belongs to the widget and is
  // deleted with it.
  document = displayBuilder().createMessageBodyTextDocument(message(markdown, TextMarkupType::TextMarkdown));
  const QString mdText = document->toPlainText();
  const QTextCharFormat site = formatAt(document, int(mdText.indexOf("site")));
  EXPECT_EQ(site.anchorHref(), "https://c.example");
  EXPECT_EQ(site.foreground().color(), linkColor());
  EXPECT_FALSE(formatAt(document, int(mdText.indexOf("bold"))).isAnchor());
}

// HTML and Markdown of paragraphs and lists, emphasis, links and mentions (of known users and of
// one not stored), at random; now and then a piece that only Qt's readers read.
class RandomLinkMessage {
 public:
  // A given seed yields the same messages in each run, so a failure can be repeated.
  explicit RandomLinkMessage(quint32 seed) : m_random(seed) {}

  // Joins one to three blocks, as bounded(3) gives 0 to 2. Each is a paragraph or a list of one to
  // three items, with equal chance.
  QString html() {
    QString html;
    for (int block = 1 + m_random.bounded(3); block > 0; --block) {
      if (m_random.bounded(2)) {
        html += QStringLiteral("<p>") + htmlInline(0) + QStringLiteral("</p>");
        continue;
      }
      html += QStringLiteral("<ul>");
      for (int item = 1 + m_random.bounded(3); item > 0; --item) html += QStringLiteral("<li>") + htmlInline(0) + QStringLiteral("</li>");
      html += QStringLiteral("</ul>");
    }
    return html;
  }

  // Joins one to three blocks of one or two lines each; a block is a list or a paragraph as a
  // whole. Two list lines give "- a\n- b", two paragraph lines a paragraph with a line break in
  // its source.
  QString markdown() {
    QString markdown;
    for (int block = 1 + m_random.bounded(3); block > 0; --block) {
      // The blank line ends the block before; without it the next lines would continue that
      // paragraph or list.
      if (!markdown.isEmpty()) markdown += QStringLiteral("\n\n");
      const bool list = m_random.bounded(2);
      for (int line = 1 + m_random.bounded(2); line > 0; --line) {
        // Separates the lines within a block. The first line of a later block already follows
        // "\n\n" and the very first has nothing before it, so neither gets a further break.
        if (!markdown.isEmpty() && !markdown.endsWith(QLatin1Char('\n'))) markdown += QLatin1Char('\n');
        markdown += (list ? QStringLiteral("- ") : QString()) + markdownLine();
      }
    }
    return markdown;
  }

 private:
  // Draws one of the choices with equal chance; repeating an entry raises its weight, as "a" in
  // the list of tags. The list must not be empty, since an element is read in any case. The bytes
  // are decoded as UTF-8, so "caf\xC3\xA9" becomes four characters.
  QString pick(std::initializer_list<const char*> choices) {
    return QString::fromUtf8(*(choices.begin() + m_random.bounded(int(choices.size()))));
  }

  // Writes a leading word and up to four pieces, calling itself for the content of an element. The
  // depth starts at 0 and elements open below 3, so they nest at most three deep and the recursion
  // ends.
  QString htmlInline(int depth) {
    QString html = pick({"word", "@user#5", "Note"});
    for (int piece = m_random.bounded(5); piece > 0; --piece) {
      const int kind = m_random.bounded(12);
      html += QLatin1Char(' ');
      // Of the twelve kinds, 0 to 4 are plain pieces and 5 to 10 elements. At depth 3 the kinds
      // from 5 up all fall through to the last branch, so the pieces there get more frequent the
      // deeper the text is.
      if (kind < 5) {
        html += pick({"word", "@user#5", "@user#6", "@user#99", "x@user#6", "caf\xC3\xA9", "<br>", "a&amp;b"});
      } else if (kind < 11 && depth < 3) {
        const QString tag = pick({"a", "a", "a", "b", "i", "u", "s"});
        // The address number is drawn for each tag, also for those that don't use it, and before
        // the content is written. With three numbers to choose from, neighbouring or nested
        // anchors often share an address.
        const QString address = QStringLiteral(" href='https://x.example/%1'").arg(m_random.bounded(3));
        html += QLatin1Char('<') + tag + (tag == QLatin1String("a") ? address : QString()) + QLatin1Char('>') +
                htmlInline(depth + 1) + QStringLiteral("</") + tag + QLatin1Char('>');
      } else {
        html += pick({"<span>word</span>", "&nbsp;", "<font color='#ff0000'>red</font>"});
      }
    }
    return html;
  }

  // Starts with a piece that may itself be a link or bold, so anchors also occur at the very start
  // of a paragraph or list item, then adds up to four more.
  QString markdownLine() {
    QString line = pick({"word", "@user#5", "Note", "[the page](https://x.example/1)", "**bold**"});
    for (int piece = m_random.bounded(5); piece > 0; --piece) {
      const int kind = m_random.bounded(12);
      // Drawn for each piece but used for links and bold alone (kinds 4 to 8). Some choices hold a
      // mention, which puts mentions inside anchors and inside emphasis.
      const QString words = pick({"word", "the page", "ask @user#5 there", "x @user#99 y", "caf\xC3\xA9"});
      line += QLatin1Char(' ');
      if (kind < 4) {
        line += pick({"word", "@user#5", "@user#6", "@user#99", "it's", "ok."});
      } else if (kind < 7) {
        line += QLatin1Char('[') + words + QStringLiteral("](https://x.example/%1)").arg(m_random.bounded(3));
      } else if (kind < 9) {
        line += QStringLiteral("**") + words + QStringLiteral("**");
      } else if (kind < 11) {
        line += QLatin1Char('*') + pick({"word", "x"}) + QLatin1Char('*');
      } else {
        line += pick({"`code`", "_under_", "www.x.example"});
      }
    }
    return line;
  }

  // One sequence feeds all draws, so adding or moving a draw changes every message after it, and
  // with them the share that the random test counts.
  QRandomGenerator m_random;
};

// Anchors of HTML and Markdown that the builder reads straight into the document come in the look
// of links at once; the document is exactly the one that read them in the reader's colour and then
// walked the document for anchors in that colour to give them the look, after the mentions. With
// the application's link colour that of the palette, that walk took the mentions for such anchors
// too and underlined them; they still are.
class LinkLookTest : public TextDocumentBuilderTest {
 protected:
  // Makes the reference document. The readers get no link brush here, so anchors come in the
  // reader's own colour and are restyled by the walk at the end. Markup other than HTML is read as
  // Markdown, so pass messages of these two kinds.
  TextDocument* builtWithTheLinkWalk(const TextMessage& textMessage) {
    const TextDocumentBuilder builder = displayBuilder();
    TextDocument* document = builder.createDocument();
    QList<qint64> userIds;
    bool cut = false;
    // Besides returning the text to show, this fills the user ids that the mention pass needs.
    const QString text = TextMessageUtil(engine()).shownText(textMessage, &userIds, &cut);
    if (textMessage.textMarkupType().value() == TextMarkupType::TextHtml)
      markup_reading::readHtml(document, text);
    else
      markup_reading::readMarkdown(document, text, QTextDocument::MarkdownDialectGitHub);
    QTextCursor edit(document);
    edit.beginEditBlock();
    // The mention pass has to run before the link walk. The other way round, the mentions would
    // get their look last and lose the underline that is expected when both link colours are
    // equal.
    builder.formatUserTags(document, userIds);
    builder.formatLinksInHtml(document);
    edit.endEditBlock();
    return document;
  }

  // Whether the builder read the message straight into the document; fails the test where the
  // document differs from the walk's.
  bool expectAsTheLinkWalkMadeIt(const TextMessage& textMessage) {
    SCOPED_TRACE(textMessage.text().toStdString());
    // Both documents are freed at the end of the call, as the random test makes hundreds of them.
    // Deleting a child early takes it off its parent's list, so the widget won't delete it again.
    const std::unique_ptr<TextDocument> built(displayBuilder().createMessageBodyTextDocument(textMessage));
    const std::unique_ptr<TextDocument> walked(builtWithTheLinkWalk(textMessage));
    EXPECT_EQ(document_description::describe(built.get()), document_description::describe(walked.get()));
    EXPECT_TRUE(document_description::sameFragmentFormats(built.get(), walked.get()));
    EXPECT_EQ(built->toHtml(), walked->toHtml());
    // The built document doesn't tell which way it was read. The same text is therefore read once
    // more into a throwaway document, now with the link brush, and the reader's result is the
    // answer.
    const std::unique_ptr<TextDocument> probe(displayBuilder().createDocument());
    const QBrush linkForeground(linkColor());
    const QString text = TextMessageUtil(engine()).shownText(textMessage, nullptr, nullptr);
    return textMessage.textMarkupType().value() == TextMarkupType::TextHtml
               ? markup_reading::readHtml(probe.get(), text, &linkForeground)
               : markup_reading::readMarkdown(probe.get(), text, QTextDocument::MarkdownDialectGitHub, &linkForeground);
  }

  // Runs the check with the application palette's link colour another than the builder's, then
  // the same.
  template <typename Check>
  void inBothLinkColours(Check check) {
    const QPalette original = QGuiApplication::palette();
    // If the two colours were equal from the start, the first round would test the same thing as
    // the second. The assertion then leaves this function before any check has run.
    ASSERT_NE(original.color(QPalette::Link), linkColor());
    for (const bool same : {false, true}) {
      SCOPED_TRACE(same ? "palette's link colour the builder's" : "palette's link colour another");
      QPalette palette = original;
      if (same) palette.setColor(QPalette::Link, linkColor());
      // The palette belongs to the whole application, so it is set before the check builds its
      // documents.
      QGuiApplication::setPalette(palette);
      check(same);
      // Put back after each round, so that neither the next round nor a later test sees the
      // changed colour. A fatal assertion inside the check returns from the check alone, so this
      // line is still reached.
      QGuiApplication::setPalette(original);
    }
  }
};

TEST_F(LinkLookTest, AnchorsReadStraightLookAsTheLinkWalkMadeThem) {
  struct Case {
    TextMarkupType::Value markup;
    QString stored;
    // Whether the builder's reader takes the message itself. False marks messages with a piece it
    // leaves to Qt's reader, such as a span in HTML or inline code in Markdown; the documents must
    // be equal either way.
    bool readStraight;
  };
  const QList<Case> cases = {
      {TextMarkupType::TextHtml, "<p>see <a href='https://x.example/1'>the page</a> now</p>", true},
      {TextMarkupType::TextHtml, "<p><a href='https://x.example/1'>ask @user#5 there</a> and @user#6</p>", true},
      {TextMarkupType::TextHtml,
       "<p><b>Note</b> <a href='https://x.example/1'>@user#5</a></p><ul><li>@user#6 <i><a "
       "href='mailto:ann@example.com'>mail</a></i></li><li>two</li></ul>",
       true},
      {TextMarkupType::TextHtml, "<u><a href='https://x.example/1'>under</a></u> <a href='https://x.example/2'><s>struck</s> @user#99</a>", true},
      {TextMarkupType::TextHtml, "<a href='https://x.example/1'>@user#5</a><a href='https://x.example/1'>@user#6</a>", true},
      {TextMarkupType::TextHtml, "<p>@user#5 and @user#6, no link</p>", true},
      {TextMarkupType::TextHtml, "<p><span>x</span> <a href='https://x.example/1'>@user#5 y</a></p>", false},
      {TextMarkupType::TextMarkdown, "see [the page](https://x.example/1) now", true},
      {TextMarkupType::TextMarkdown, "[ask @user#5 there](https://x.example/1) and @user#6", true},
      {TextMarkupType::TextMarkdown, "**Note** [a @user#5](https://x.example/1)\n\n- @user#6 [mail](https://x.example/2)\n- two", true},
      {TextMarkupType::TextMarkdown, "[first](https://x.example/1) starts it\n\n[second @user#6](https://x.example/2)", true},
      {TextMarkupType::TextMarkdown, "`code` [x @user#5](https://x.example/1)", false},
  };
  inBothLinkColours([&](bool) {
    for (const Case& c : cases) {
      // The documents are compared inside the call; the value compared here is just the way of
      // reading. A case can thus fail for its route even though its document is right.
      EXPECT_EQ(expectAsTheLinkWalkMadeIt(message(c.stored, c.markup)), c.readStraight) << c.stored.toStdString();
    }
  });
}

// A mention inside an anchor splits it: "ask " keeps the address of the page while "@ann" gets the
// address of the user.
TEST_F(LinkLookTest, MentionsInAnchorsAreUnderlinedOnlyInThePalettesLinkColour) {
  const QList<std::pair<TextMarkupType::Value, QString>> messages = {
      {TextMarkupType::TextHtml, "<p><a href='https://x.example/1'>ask @user#5 there</a></p>"},
      {TextMarkupType::TextMarkdown, "[ask @user#5 there](https://x.example/1)"},
  };
  inBothLinkColours([&](bool same) {
    for (const auto& [markup, stored] : messages) {
      const std::unique_ptr<TextDocument> document(displayBuilder().createMessageBodyTextDocument(message(stored, markup)));
      const QString text = document->toPlainText();
      const QTextCharFormat mention = formatAt(document.get(), int(text.indexOf("@ann")));
      EXPECT_EQ(mention.anchorHref(), "quelda:///user/5");
      // The mention's underline depends on the application palette, while the link around it is
      // underlined in both rounds.
      EXPECT_EQ(mention.underlineStyle(), same ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
      const QTextCharFormat link = formatAt(document.get(), int(text.indexOf("ask")));
      EXPECT_EQ(link.anchorHref(), "https://x.example/1");
      EXPECT_EQ(link.foreground().color(), linkColor());
      EXPECT_EQ(link.underlineStyle(), QTextCharFormat::SingleUnderline);
    }
  });
}

TEST_F(LinkLookTest, RandomAnchorsAndMentionsLookAsTheLinkWalkMadeThem) {
  inBothLinkColours([&](bool same) {
    for (const TextMarkupType::Value markup : {TextMarkupType::TextHtml, TextMarkupType::TextMarkdown}) {
      // Each markup starts its own sequence, and the two colour rounds use different seeds, so
      // they see different messages.
      RandomLinkMessage random(same ? 11 : 12);
      int readStraight = 0;
      constexpr int kMessages = 300;
      // Stops at the first message that differs. The failure holds for the rest of the test, so
      // later series run no rounds and their counts below fail too; the first failure reported is
      // the one to read.
      for (int round = 0; round < kMessages && !HasFailure(); ++round) {
        const QString stored = markup == TextMarkupType::TextHtml ? random.html() : random.markdown();
        if (expectAsTheLinkWalkMadeIt(message(stored, markup))) ++readStraight;
      }
      // Both ways of reading are compared.
      EXPECT_GT(readStraight, kMessages / 10) << int(markup);
      // Of 300 messages, more than 30 and fewer than 270 must be read straight. Changed weights in
      // RandomLinkMessage can push the count out of this range without any fault in the builder.
      EXPECT_LT(readStraight, kMessages * 9 / 10) << int(markup);
    }
  });
}

// An image stands in a paragraph of its own, and its format records which breaks were put in for
// that: 1 for the one before, 2 for the one after, 3 for both. After "line<br>" the image already
// starts a line and nothing follows, so the mark is 0. The spaces next to a break stay in the
// text.
TEST_F(TextDocumentBuilderTest, ImagesGetParagraphsOfTheirOwnAndMarks) {
  const QString image = message_kit_test::pngDataUrl(QSize(4, 4), Qt::red);
  struct Case {
    QString html;
    QString plainText;  // the image as "#"
    int marks;
    QString href;  // empty: the image's own source
  };
  const QList<Case> cases = {
      {"before <img src='" + image + "'> after", "before \n#\n after", 3, ""},
      {"line<br><img src='" + image + "'>", "line\n#", 0, ""},
      {"<img src='" + image + "'> after", "#\n after", 2, ""},
      {"before <img src='" + image + "'>", "before \n#", 1, ""},
      {"a <a href='https://x.example'><img src='" + image + "'></a> b", "a \n#\n b", 3, "https://x.example"},
  };
  for (const Case& c : cases) {
    TextDocument* document = displayBuilder().createMessageBodyTextDocument(message(c.html, TextMarkupType::TextHtml));
    QString text = document->toPlainText();
    const int position = positionOfObject(document);
    ASSERT_GE(position, 0) << c.html.left(40).toStdString();
    EXPECT_EQ(text.replace(QChar(QChar::ObjectReplacementCharacter), '#'), c.plainText);
    const QTextCharFormat format = formatAt(document, position);
    EXPECT_EQ(format.intProperty(ImageBlockBreaksProperty), c.marks) << c.plainText.toStdString();
    // intProperty() also gives 0 for a property that isn't there, so this tells a mark of 0 from
    // no mark at all.
    EXPECT_TRUE(format.hasProperty(ImageBlockBreaksProperty));
    EXPECT_TRUE(format.isAnchor());
    // An image within a link leads to the link's target; any other leads to its own source, which
    // is also its anchor name.
    EXPECT_EQ(format.anchorHref(), c.href.isEmpty() ? image : c.href);
    if (c.href.isEmpty()) {
      EXPECT_EQ(format.anchorNames(), QStringList{image});
    }
  }
}

TEST_F(TextDocumentBuilderTest, MeetingsHaveTheirTitleOthersNone) {
  const TextMessage meeting = message("Agenda @user#6", TextMarkupType::TextPlain, TextMessageType::Meeting);
  const QString title = TextDocumentBuilder::meetingTitle(meeting);
  // Checks the start and the end of the title; the part between them is left open.
  EXPECT_TRUE(title.startsWith("Meeting @ ")) << title.toStdString();
  EXPECT_TRUE(title.endsWith(", 00:45")) << title.toStdString();
  EXPECT_EQ(displayBuilder().createTitleTextDocument(meeting)->toPlainText(), title);
  TextDocument* full = displayBuilder().createFullMessageTextDocument(meeting);
  // The title forms the first paragraph and the body follows. The mention is looked up in the
  // joined text, so this also shows that links sit at the right place behind the title.
  EXPECT_EQ(full->toPlainText(), title + "\nAgenda @bob");
  EXPECT_FALSE(formatAt(full, 0).isAnchor());
  EXPECT_EQ(formatAt(full, int(full->toPlainText().indexOf("@bob"))).anchorHref(), "quelda:///user/6");

  const TextMessage emptyMeeting = message("", TextMarkupType::TextPlain, TextMessageType::Meeting);
  full = displayBuilder().createFullMessageTextDocument(emptyMeeting);
  // An empty body still gets its paragraph, so the title is followed by a break and the document
  // has two blocks.
  EXPECT_EQ(full->blockCount(), 2);
  EXPECT_EQ(full->toPlainText(), title + "\n");

  // A heading first in the body stays the body's; the title is a plain paragraph.
  full = displayBuilder().createFullMessageTextDocument(
      message("# Plan", TextMarkupType::TextMarkdown, TextMessageType::Meeting));
  EXPECT_EQ(full->begin().blockFormat().headingLevel(), 0);
  EXPECT_EQ(full->begin().next().blockFormat().headingLevel(), 1);

  // Other messages have an empty title document, and their full document starts with the body
  // itself, without a blank paragraph before it.
  for (const auto type : {TextMessageType::Regular, TextMessageType::Issue}) {
    const TextMessage other = message("Agenda", TextMarkupType::TextPlain, type);
    EXPECT_TRUE(displayBuilder().createTitleTextDocument(other)->isEmpty());
    EXPECT_EQ(displayBuilder().createFullMessageTextDocument(other)->toPlainText(), "Agenda");
  }
}

// The text of a plain, code or formula message, and a meeting's title, go into their documents as
// setPlainText() puts them there: the same paragraphs, characters and formats, whatever breaks the
// lines.
TEST_F(TextDocumentBuilderTest, PlainTextGoesInAsSetPlainTextPutsIt) {
  // Covers the ways a line can break: "\n", "\r\n", a lone "\r" and the two Unicode separators,
  // also at the start and end of the text, where they leave empty paragraphs.
  const QStringList texts = {"one line",
                             "two\nlines",
                             "windows\r\nbreaks",
                             "an old\rbreak",
                             QString::fromUtf8("a line\u2028separator"),
                             QString::fromUtf8("a paragraph\u2029separator"),
                             "\nbroken before and after\n",
                             "\n\n",
                             "a tab\tand  spaces ",
                             " "};
  const auto expectAsSetPlainText = [this](const QTextDocument& built, const QString& text) {
    QTextDocument reference;
    reference.setDefaultFont(m_widget.font());
    reference.setPlainText(text);
    // The raw text keeps line and paragraph separators apart, where toPlainText() would turn both
    // into "\n" and hide a difference.
    EXPECT_EQ(built.toRawText(), reference.toRawText());
    // Has to be fatal: the loop ends with the blocks of the built document alone and would
    // otherwise step past the end of a shorter reference.
    ASSERT_EQ(built.blockCount(), reference.blockCount());
    for (QTextBlock a = built.begin(), b = reference.begin(); a.isValid(); a = a.next(), b = b.next()) {
      EXPECT_EQ(a.text(), b.text());
      EXPECT_EQ(a.blockFormat(), b.blockFormat());
      // An empty paragraph has no fragments, so this block format is the one place where a
      // difference in its characters' format would show.
      EXPECT_EQ(a.charFormat(), b.charFormat());
      QList<std::tuple<int, int, QTextCharFormat>> builtFragments;
      QList<std::tuple<int, int, QTextCharFormat>> referenceFragments;
      for (auto it = a.begin(); !it.atEnd(); ++it)
        builtFragments.append({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
      for (auto it = b.begin(); !it.atEnd(); ++it)
        referenceFragments.append({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
      EXPECT_EQ(builtFragments, referenceFragments);
    }
  };
  for (const auto markup : {TextMarkupType::TextPlain, TextMarkupType::TextCode, TextMarkupType::TextLatex}) {
    for (const QString& text : texts) {
      SCOPED_TRACE(int(markup));
      SCOPED_TRACE(text.toStdString());
      const std::unique_ptr<TextDocument> built(displayBuilder().createMessageBodyTextDocument(message(text, markup)));
      expectAsSetPlainText(*built, text);
    }
  }
  const TextMessage meeting = message("Agenda", TextMarkupType::TextPlain, TextMessageType::Meeting);
  const std::unique_ptr<TextDocument> title(displayBuilder().createTitleTextDocument(meeting));
  expectAsSetPlainText(*title, TextDocumentBuilder::meetingTitle(meeting));
}

TEST_F(TextDocumentBuilderTest, DocumentsComeWithTheirLayoutOnWhicheverWayTheyAreBuilt) {
  // The builder's documents start with their layout off: whichever way one is built, it must not
  // be handed out so, or a widget that does not lay it out itself would show nothing.
  const TextMessage meeting = message("Agenda", TextMarkupType::TextPlain, TextMessageType::Meeting);
  TextDocumentBuilder builder = displayBuilder();
  // The case with unknown markup writes a critical message to the log, which is captured here.
  LogCapture log;
  const QList<std::pair<const char*, TextDocument*>> documents = {
      {"title", builder.createTitleTextDocument(meeting)},
      {"no title", builder.createTitleTextDocument(message("Agenda", TextMarkupType::TextPlain))},
      {"body", builder.createMessageBodyTextDocument(meeting)},
      {"empty body", builder.createMessageBodyTextDocument(message("", TextMarkupType::TextHtml))},
      {"unknown markup", builder.createMessageBodyTextDocument(message("text", static_cast<TextMarkupType::Value>(6)))},
      {"full message", builder.createFullMessageTextDocument(meeting)},
  };
  for (const auto& [name, document] : documents) {
    EXPECT_TRUE(document->isLayoutEnabled()) << name;
    // An empty document still has one paragraph with the height of a line, so the heights must be
    // above 0 for the empty cases too.
    EXPECT_GT(document->size().height(), 0) << name;
    EXPECT_GT(document->documentLayout()->blockBoundingRect(document->begin()).height(), 0) << name;
  }
}

TEST_F(TextDocumentBuilderTest, UnknownMarkupLeavesTheBodyEmptyAndIsLogged) {
  for (const int markup : {0, 6}) {
    // A new capture for each value, so that the message of the first can't pass for that of the
    // second.
    LogCapture log;
    const TextMessage unknown = message("text", static_cast<TextMarkupType::Value>(markup));
    EXPECT_TRUE(displayBuilder().createMessageBodyTextDocument(unknown)->isEmpty());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected msg.properties().contentType(): " + QString::number(markup)));
  }
  EXPECT_TRUE(displayBuilder().createMessageBodyTextDocument(message("", TextMarkupType::TextHtml))->isEmpty());
}

TEST_F(TextDocumentBuilderTest, TextOnlyDocumentsHaveNamesButNoLinks) {
  // Without a handler and a widget the builder makes documents for reading their text. Names are
  // still filled in and images still get their breaks and marks, but there are no links and no
  // layout.
  TextDocumentBuilder textOnly(engine());
  const QString image = message_kit_test::pngDataUrl(QSize(4, 4), Qt::red);
  // No parent owns this document, so the test must delete it itself.
  std::unique_ptr<TextDocument> document(textOnly.createMessageBodyTextDocument(
      message("@user#5 see www.example.com <img src='" + image + "'> x", TextMarkupType::TextHtml)));
  EXPECT_EQ(document->parent(), nullptr);
  // Read, never shown: not laid out.
  EXPECT_FALSE(document->isLayoutEnabled());
  const QString text = document->toPlainText();
  EXPECT_TRUE(text.startsWith("@ann see www.example.com \n"));
  EXPECT_FALSE(formatAt(document.get(), 1).isAnchor());
  EXPECT_FALSE(formatAt(document.get(), int(text.indexOf("www"))).isAnchor());
  EXPECT_EQ(formatAt(document.get(), positionOfObject(document.get())).intProperty(ImageBlockBreaksProperty), 3);
}

TEST_F(TextDocumentBuilderTest, EmojiRunsGetTheEmojiFontAndDarkLinksTheirColour) {
  // Colours are written into the formats during the build, so the palette has to change before the
  // document is made.
  m_palette.setDarkColors(QColor(0x80, 0x80, 0x80));
  TextDocument* document = displayBuilder().createMessageBodyTextDocument(
      message(QString::fromUtf8("go \xF0\x9F\x98\x80\xF0\x9F\x8E\xAF www.example.com"), TextMarkupType::TextPlain));
  // "go " takes positions 0 to 2. Each emoji is a surrogate pair of two QChars, so the first
  // starts at 3 and the second at 5.
  const QTextCharFormat emoji = formatAt(document, 3);
  EXPECT_EQ(emoji.font().family(), Typography::emojiFontFamily());
  EXPECT_EQ(formatAt(document, 5).font().family(), Typography::emojiFontFamily());
  EXPECT_NE(formatAt(document, 0).font().family(), Typography::emojiFontFamily());
  EXPECT_EQ(formatAt(document, int(document->toPlainText().indexOf("www"))).foreground().color(), QColor(0x54A9F3));
}

// Puts the emoji behind several paragraphs, accented letters, lists, bold text and tables, so that
// a position counted wrongly in any of these would give the font to other characters.
TEST_F(TextDocumentBuilderTest, EmojiAreFoundAfterAnyTextInAnyParagraph) {
  const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
  struct Case {
    TextMarkupType markup;
    QString stored;
  };
  const QList<Case> cases = {
      {TextMarkupType::TextPlain, "first line\nsecond line\nlast " + grinning},
      {TextMarkupType::TextPlain, QString::fromUtf8("caf\xC3\xA9 then ") + grinning},
      {TextMarkupType::TextHtml, "<p>one</p><p><b>two</b></p><ul><li>x</li><li>y " + grinning + "</li></ul>"},
      {TextMarkupType::TextMarkdown, "# Title\n\npara\n\n- item\n- **bold** " + grinning},
      {TextMarkupType::TextHtml, "<table><tr><td>a</td><td>b</td></tr></table><p>after the table " + grinning + "</p>"},
      {TextMarkupType::TextHtml, "<table><tr><td>a</td><td>in a cell " + grinning + "</td></tr></table>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    TextDocument* document = displayBuilder().createMessageBodyTextDocument(message(c.stored, c.markup));
    const int at = int(document->toPlainText().indexOf(grinning));
    ASSERT_GE(at, 0);
    EXPECT_EQ(formatAt(document, at).font().family(), Typography::emojiFontFamily());
    // In each case a letter and a space come before the emoji, so two back is that letter, which
    // must keep the ordinary font.
    EXPECT_NE(formatAt(document, at - 2).font().family(), Typography::emojiFontFamily());
  }
}

// The history draws each character or sequence in colour or as text as the editor and the room
// list draw it (emoji_look::cases), in each markup.
TEST_F(TextDocumentBuilderTest, EmojiAndTextLookAsTheEditorDrawsThem) {
  for (const emoji_look::Case& c : emoji_look::cases()) {
    SCOPED_TRACE(c.name);
    for (const TextMarkupType::Value markup :
         {TextMarkupType::TextPlain, TextMarkupType::TextMarkdown, TextMarkupType::TextHtml}) {
      SCOPED_TRACE(TextMarkupType(markup).name().toStdString());
      TextDocument* document =
          displayBuilder().createMessageBodyTextDocument(message(emoji_look::between(c.text), markup));
      // The glyphs are read from the laid out lines, so the document gets a width first.
      document->setTextWidth(400);
      EXPECT_EQ(drawn_look::lookOf(drawn_look::glyphsOf(document), emoji_look::between(c.text), c.text,
                                   Typography::emojiFontFamily()),
                c.look);
    }
  }
}

}  // namespace text_document_builder_test
