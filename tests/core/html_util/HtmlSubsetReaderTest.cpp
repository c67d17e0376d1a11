// Reading a message's HTML builds the document QTextDocument::setHtml builds, whether the HTML is
// read straight into the document (paragraphs, flat lists, emphasis, links, line breaks) or left
// to Qt: the same blocks and block formats, lists, fragments and character formats (compared
// property by property and as Qt compares them, in the order they were set, which decides which
// texts share a fragment), frames, tables and cells.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>

#include "core/html_util/MarkupReading.h"
#include "core/html_util/SafeTextDocument.h"
#include "core/html_util/impl/HtmlSubsetReader.h"
#include "DocumentDescription.h"

namespace html_subset_reader_test {

using document_description::describe;
using document_description::sameFragmentFormats;

// A document as the message builder makes one.
void prepare(QTextDocument* document, const QFont* font) {
  document->setUndoRedoEnabled(false);
  if (font != nullptr) document->setDefaultFont(*font);
}

// Whether the HTML was read straight into the document; fails the test where the document differs
// from Qt's reading.
bool expectReadAsQtReadsIt(const QString& html, const QFont* font = nullptr) {
  SafeTextDocument byQt(nullptr, SafeTextDocument::StartLayout::Off);
  prepare(&byQt, font);
  byQt.setHtml(html);
  SafeTextDocument read(nullptr, SafeTextDocument::StartLayout::Off);
  prepare(&read, font);
  markup_reading::readHtml(&read, html);
  EXPECT_EQ(describe(&read), describe(&byQt)) << html.toStdString();
  EXPECT_TRUE(sameFragmentFormats(&read, &byQt)) << html.toStdString();
  EXPECT_EQ(read.toHtml(), byQt.toHtml()) << html.toStdString();
  SafeTextDocument probe(nullptr, SafeTextDocument::StartLayout::Off);
  prepare(&probe, font);
  return markup_reading_impl::readHtmlSubset(&probe, html);
}

TEST(HtmlSubsetReader, BuildsWhatQtsReaderBuilds) {
  const struct {
    const char* name;
    const char* html;
    bool readStraight;
  } cases[] = {
      {"message of the history",
       "<p><b>Note</b> the release <a href='https://x.example/7'>details</a> for @user.3</p><ul><li>one</li><li>two</li></ul>",
       true},
      {"bare text", "hello <i>world</i>", true},
      {"paragraphs", "<p>one</p><p>two</p>\n<p>three</p>", true},
      {"ordered and unordered lists", "<ol><li>a</li></ol> <ul>\n<li>b</li> <li>c</li></ul><p>after</p>", true},
      {"a list first", "<ul><li>first</li><li>second</li><li>third</li></ul>", true},
      {"blanks collapsed across elements", "<p>  a <b> b </b> c\t\n d  </p>", true},
      {"line breaks", "<p>a <br> b<br/>c<br />\n<br>d</p>", true},
      {"emphasis nested in either order", "<p><b><i>x</i></b><i><b>y</b></i><u><s>z</s></u><s><u>w</u></s></p>", true},
      {"a link in emphasis and emphasis in a link",
       "<p><u><a href=\"https://x.example/\">a</a></u><a href='https://x.example/'><u>b</u><strong>c</strong></a></p>",
       true},
      {"neighbouring links", "<p><a href='https://a.example/'>a</a><a href='https://b.example/'>b</a></p>", true},
      {"escaped markup", "<p>&lt;script&gt;alert(&quot;x&quot;) &amp; more</p>", true},
      {"emoji and other scripts", "<p>\xF0\x9F\x98\x80 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE4\xBD\xA0\xE5\xA5\xBD</p>", true},
      // Left to Qt.
      {"nested lists", "<ul><li>a<ul><li>b<ol><li>c</li></ol></li></ul></li><li>d</li></ul>", false},
      {"table with spans",
       "<table border=1><tr><td colspan=2>a</td><td rowspan=2>b</td></tr><tr><td>c</td><td>d</td></tr></table>", false},
      {"nested table", "<table><tr><td><table><tr><td>in</td></tr></table></td></tr></table>", false},
      {"images", "<p>a<img src='data:image/png;base64,iVBORw0KGgo=' width=20 height=10>b<img src='x.png'></p>", false},
      {"local file image", "<img src='file:///etc/passwd'><img src='/dev/zero'>", false},
      {"named entities", "<p>a&nbsp;b &copy; &#39; &#x41; &unknown; &amp</p>", false},
      {"script and style", "<p>a<script>alert(1)</script><style>p{color:red}</style>b</p>", false},
      {"style attribute", "<p style='color:red'>a</p><span style='font-size:90px'>b</span>", false},
      {"capital tags", "<P><B>a</B></P>", false},
      {"unclosed elements", "<p><b>a<p>b<li>c", false},
      {"misnested elements", "<p><b><i>a</b></i></p>", false},
      {"bold closed as strong", "<p><b>a</strong></p>", false},
      {"stray end tags", "</p>a</b></ul>", false},
      {"empty paragraph", "<p></p><p>a</p>", false},
      {"empty list item", "<ul><li></li></ul>", false},
      {"text between blocks", "<p>a</p>b<p>c</p>", false},
      {"blanks after the last block", "<p>a</p>\n", false},
      {"blanks between blocks", "<p>a</p>  <ul><li>b</li></ul>", false},
      {"link inside a link", "<p><a href='https://a.example/'>a<a href='https://b.example/'>b</a></a></p>", false},
      {"link without address", "<p><a name='x'>a</a><a href=''>b</a></p>", false},
      {"comment", "<p>a<!-- b -->c</p>", false},
      {"no-break space and separators", "<p>a\xC2\xA0 b\xE2\x80\xA8" "c\xE2\x80\xA9</p>", false},
      {"controls and object characters", "<p>a\x01" "b\xEF\xBF\xBC</p>", false},
      {"truncated tag", "<p>a<b", false},
      {"deep nesting", "<p><b><i><u><s><b><i><u><s><b><i><u><s><b><i><u><s><b>x</b></s></u></i></b></s></u></i></b>"
                       "</s></u></i></b></s></u></i></b></p>",
       false},
      {"a whole document", "<html><head><title>t</title></head><body bgcolor='red'><p>a</p></body></html>", false},
      {"headings and quotes", "<h1>a</h1><blockquote>b</blockquote><pre>c  d</pre><code>e</code>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(expectReadAsQtReadsIt(QString::fromUtf8(c.html)), c.readStraight);
  }
}

// HTML made of what the reader knows, at random, then broken at random places: every document
// either reader builds is the one Qt builds.
class RandomHtml {
 public:
  explicit RandomHtml(quint32 seed) : m_random(seed) {}

  QString message() {
    if (m_random.bounded(3) == 0) return inlineContent(0);
    QString html;
    for (int block = 1 + m_random.bounded(4); block > 0; --block) {
      html += pick({"", " ", "\n", "\t", "  ", "\r\n"});
      if (m_random.bounded(2)) {
        html += QStringLiteral("<p>") + inlineContent(0) + QStringLiteral("</p>");
        continue;
      }
      const QString list = m_random.bounded(2) ? QStringLiteral("ul") : QStringLiteral("ol");
      html += QLatin1Char('<') + list + QLatin1Char('>');
      for (int item = 1 + m_random.bounded(3); item > 0; --item) {
        html += pick({"", " ", "\n", "  "}) + QStringLiteral("<li>") + inlineContent(0) + QStringLiteral("</li>");
      }
      html += pick({"", "", " "}) + QStringLiteral("</") + list + QLatin1Char('>');
    }
    return html + pick({"", "", "", " ", "\n"});
  }

  QString broken(QString html) {
    for (int edit = 1 + m_random.bounded(3); edit > 0; --edit) {
      const int at = m_random.bounded(int(html.size()) + 1);
      if (m_random.bounded(2) && at < html.size()) {
        html.remove(at, 1 + m_random.bounded(4));
      } else {
        html.insert(at, pick({"<", ">", "&", "</b>", "<b>", "</p>", "<p>", "<li>", "</li>", "<ul>", "</ol>", "<br>",
                              "&nbsp;", "&#39;", "&amp", "<B>", "<a>", "<a href=''>", "<a href='y'>", "</a>", " ",
                              "\xC2\xA0", "\xE2\x80\xA8", "<!-- c -->", "<span>", "\t", "</strong>", "<em>", "x",
                              "\xEF\xBB\xBF", "\x01", "<br/ >", "<p >", "<a href='x' >", "<a href='a b'>",
                              "<a href=x>", "<img src=x>", "<table><tr><td>"}));
      }
    }
    return html;
  }

 private:
  QString pick(std::initializer_list<const char*> choices) {
    return QString::fromUtf8(*(choices.begin() + m_random.bounded(int(choices.size()))));
  }

  QString inlineContent(int depth) {
    QString html;
    for (int piece = m_random.bounded(5); piece > 0; --piece) {
      const int kind = m_random.bounded(10);
      if (kind < 5) {
        html += pick({"word", " ", "  ", "\n", "\t", "x y", "&amp;", "&lt;b&gt;", "&quot;", "\xF0\x9F\x98\x80",
                      "\xC3\xA9", "\r\n", " a ", ">", "@user.1"});
      } else if (kind < 7) {
        html += pick({"<br>", "<br/>", "<br />"});
      } else if (depth < 4) {
        const QString tag = pick({"b", "strong", "i", "em", "u", "s", "a"});
        const QString address = pick({" href='https://x.example/1'", " href=\"mailto:ann@example.com\""});
        html += QLatin1Char('<') + tag + (tag == QLatin1String("a") ? address : QString()) + QLatin1Char('>') +
                inlineContent(depth + 1) + QStringLiteral("</") + tag + QLatin1Char('>');
      }
    }
    return html;
  }

  QRandomGenerator m_random;
};

void expectRandomMessagesReadAsQtReadsThem(quint32 seed, const QFont* font) {
  RandomHtml random(seed);
  int readStraight = 0;
  int messages = 0;
  for (int round = 0; round < 1000 && !::testing::Test::HasFailure(); ++round) {
    const QString html = random.message();
    for (const QString& variant : {html, random.broken(html), random.broken(html)}) {
      ++messages;
      if (expectReadAsQtReadsIt(variant, font)) ++readStraight;
    }
  }
  // Most well-formed messages and some broken ones are read straight: both readers are compared.
  EXPECT_GT(readStraight, messages / 20);
  EXPECT_LT(readStraight, messages / 2);
}

TEST(HtmlSubsetReader, BuildsWhatQtsReaderBuildsFromRandomAndBrokenHtml) {
  for (const quint32 seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    expectRandomMessagesReadAsQtReadsThem(seed, nullptr);
  }
}

TEST(HtmlSubsetReader, BuildsWhatQtsReaderBuildsInAnotherFontAndLinkColour) {
  const QPalette original = QGuiApplication::palette();
  QPalette palette = original;
  palette.setColor(QPalette::Link, QColor(200, 10, 10, 128));
  QGuiApplication::setPalette(palette);
  QFont font(QStringLiteral("DejaVu Serif"), 15);
  font.setBold(true);
  font.setItalic(true);
  font.setUnderline(true);
  expectRandomMessagesReadAsQtReadsThem(4, &font);
  QGuiApplication::setPalette(original);
}

TEST(HtmlSubsetReader, LeavesToQtADocumentThatIsNotEmptyOrKeepsItsUndoSteps) {
  const QString html = QStringLiteral("<p><b>a</b> b</p>");
  const std::function<void(QTextDocument*)> preparations[] = {
      [](QTextDocument* d) { d->setPlainText(QStringLiteral("before")); },
      [](QTextDocument* d) { d->setUndoRedoEnabled(true); },
      [](QTextDocument* d) { d->setDefaultStyleSheet(QStringLiteral("b { color: red }")); },
      [](QTextDocument* d) {
        QTextBlockFormat format;
        format.setIndent(3);
        QTextCursor(d).setBlockFormat(format);
      },
  };
  for (const auto& prepare : preparations) {
    SafeTextDocument probe;
    probe.setUndoRedoEnabled(false);
    prepare(&probe);
    EXPECT_FALSE(markup_reading_impl::readHtmlSubset(&probe, html));
    SafeTextDocument read;
    read.setUndoRedoEnabled(false);
    prepare(&read);
    markup_reading::readHtml(&read, html);
    SafeTextDocument byQt;
    byQt.setUndoRedoEnabled(false);
    prepare(&byQt);
    byQt.setHtml(html);
    EXPECT_EQ(describe(&read), describe(&byQt));
  }
}

}  // namespace html_subset_reader_test
