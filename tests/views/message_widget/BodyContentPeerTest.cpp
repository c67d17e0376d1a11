// The body of a message: a LaTeX message's typeset formula sized by its render, or its source text
// in the monospaced font (and a warning) when the text is no formula that can be typeset; a web
// image of a Markdown message, fetched once through the process's web resource cache; and the
// body's layouts, kept from its size hint where a layout at its width would be the same.
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QThreadPool>

#include <cmath>
#include <functional>

#include "MessageWidgetTestSupport.h"
#include "tests/views/web_resources/LocalHttpServer.h"
#include "views/message_widget/MessageWidgetParts.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/web_resources/WebResourceCache.h"
#include "model_types/TextMarkupType.h"
#include "support/LocalFileTrap.h"
#include "support/LogCapture.h"
#include "support/PlainPictures.h"
#include "support/Screenshot.h"
#include "look/DpiInfo.h"
#include "views/formulas/LatexRenderer.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"
#include "views/text_message_widget/impl/TextImageHandler.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "views/message_kit/TextDocument.h"

namespace message_widget_test {

using text_message_widget_impl::TextMessageContentBodyLatexWidget;

class BodyContentPeerTest : public MessageWidgetPeerFixture {
 protected:
  qint64 seed(const QString& text, const TextMarkupType& markup) {
    const TextMessage m = peer->postTextMessage(kBob, kTeamRoom, text);
    peer->store().putTextMessage(TextMessage(m.textMessageId(), m.userId(), m.roomId(), m.parentTextMessageId(),
                                             m.textMessageType(), markup, m.text(), m.properties(),
                                             m.createdUtcMillis(), m.lastModifiedUtcMillis()));
    return m.textMessageId();
  }
  qint64 seedLatex(const QString& text) { return seed(text, TextMarkupType::TextLatex); }

  // The picture the body's document holds under the URL; null while it holds none or a refusal.
  static QImage shownPicture(text_message_widget_impl::TextMessageContentBodyWidget* body, const QUrl& url) {
    return body->document()->resource(QTextDocument::ImageResource, url).value<QImage>();
  }
  // Pictures are decoded aside and come to the document a few turns later.
  static bool waitForPicture(text_message_widget_impl::TextMessageContentBodyWidget* body, const QUrl& url) {
    return waitUntil([&] { return !shownPicture(body, url).isNull(); }, 10'000);
  }
};

TEST_F(BodyContentPeerTest, ALatexMessageShowsItsFormulaOrElseItsSource) {
  const qint64 good = seedLatex(QStringLiteral("\\frac{a^2}{\\sqrt{b}} = \\sum_{i=1}^{n} x_i"));
  const qint64 bad = seedLatex(QStringLiteral("\\frac{a}"));
  startAndLogin();

  auto* body = new TextMessageContentBodyLatexWidget(needsFor(good), host());
  body->updateText();
  ASSERT_NE(body->formula(), nullptr);
  const DpiInfo dpi(body);
  EXPECT_EQ(body->sizeHint(), QSize(body->formula()->getWidth() + dpi.dipToLogicalX(6),
                                    body->formula()->getHeight() + dpi.dipToLogicalY(10)));
  body->resize(body->sizeHint());
  body->show();
  writeScreenshot(body, QStringLiteral("latex_body_formula"));

  // A larger font typesets it again, larger.
  const int width = body->formula()->getWidth();
  QFont font = body->font();
  font.setPixelSize(QFontInfo(font).pixelSize() * 2);
  body->setFont(font);
  ASSERT_NE(body->formula(), nullptr);
  EXPECT_GT(body->formula()->getWidth(), width * 3 / 2);

  // A switch to the dark palette sets it again in the light text colour.
  const auto lightestInk = [](const LatexRenderer& formula) {
    QImage image(formula.getWidth(), formula.getHeight(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    formula.draw(&painter);
    painter.end();
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) > 200) lightest = std::max(lightest, qGray(image.pixel(x, y)));
    return lightest;
  };
  EXPECT_LT(lightestInk(*body->formula()), 60);
  stack->palette()->setDarkColors(QColor(0x202020));
  ASSERT_NE(body->formula(), nullptr);
  EXPECT_GT(lightestInk(*body->formula()), 200);
  stack->palette()->setLightColors(QColor(0xFFFFFF));

  LogCapture log;
  auto* source = new TextMessageContentBodyLatexWidget(needsFor(bad), host());
  source->updateText();
  EXPECT_EQ(source->formula(), nullptr);
  EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Can't parse formula: \\frac{a}")));
  EXPECT_EQ(source->document()->toPlainText(), QStringLiteral("\\frac{a}"));
}

// A formula leaves no free space beside its last line: the time and the read mark of its bubble
// go beside the whole formula or below it, never into the rectangle of what is typeset, however
// short the last line of its source is.
TEST_F(BodyContentPeerTest, ABubblesTimeAndReadMarkStayOffItsFormula) {
  struct Case {
    const char* name;
    QString source;
    int widerBy;  // than the bubble's size hint
  };
  // Where a source line ends says nothing of where the typeset rows end.
  const QString twoRows = QStringLiteral("a=b=c=d=e=f=g=h=i=j=k \\\\\n= a=b=c=d=e=f=g=h=i=j\n+ 1");
  const QList<Case> cases = {
      {"a long last row under the source's short last line", twoRows, 0},
      {"the same in a wider bubble", twoRows, 120},
      {"a short last row", QStringLiteral("a=b=c=d=e=f=g=h=i=j=k \\\\\n= a=b=c=d=e=f=g=h=i=j \\\\\n+ 1"), 0},
      {"a matrix",
       QStringLiteral("A = \\begin{pmatrix} a & b & c \\\\\n d & e & f \\\\\n g & h & i \\end{pmatrix}"), 0},
      {"source on one line", QStringLiteral("\\frac{a^2}{\\sqrt{b}} = \\sum_{i=1}^{n} x_i"), 0},
  };
  QList<qint64> ids;
  for (const Case& c : cases) {
    const TextMessage m = peer->postTextMessage(kAlice, kTeamRoom, c.source);
    peer->store().putTextMessage(TextMessage(m.textMessageId(), m.userId(), m.roomId(), m.parentTextMessageId(),
                                             m.textMessageType(), TextMarkupType::TextLatex, m.text(), m.properties(),
                                             m.createdUtcMillis(), m.lastModifiedUtcMillis()));
    markRead(m.textMessageId(), {{kBob, m.createdUtcMillis() + 1000}});
    ids.append(m.textMessageId());
  }
  startAndLogin();
  // The slots are the process's, and tests of other views in this program expect them as they were.
  const TextMessageWidgetSlots before = TextMessageWidgetSlots::instance();
  const auto restore = qScopeGuard([&] { TextMessageWidgetSlots::instance() = before; });
  MessageWidgetParts::registerInTextMessageWidget();

  using text_message_widget_impl::TextMessageBubble;
  for (qsizetype i = 0; i < cases.size(); ++i) {
    const Case& c = cases.at(i);
    SCOPED_TRACE(c.name);
    auto* bubble = new TextMessageBubble(needsFor(ids.at(i)), host());
    auto* formula = dynamic_cast<TextMessageContentBodyLatexWidget*>(bubble->body());
    ASSERT_NE(formula, nullptr);
    ASSERT_NE(formula->formula(), nullptr);
    ASSERT_NE(bubble->timeLabel(), nullptr);
    ASSERT_NE(bubble->readIndicator(), nullptr);
    const int width = bubble->sizeHint().width() + c.widerBy;
    bubble->move(10, 10);
    bubble->resize(width, bubble->heightForWidth(width));
    bubble->show();
    view_util_test::nextTurns();

    // What the formula inks, in the bubble.
    QImage ink(formula->size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    formula->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect inked;
    for (int y = 0; y < ink.height(); ++y)
      for (int x = 0; x < ink.width(); ++x)
        if (qAlpha(ink.pixel(x, y)) > 0) inked |= QRect(x, y, 1, 1);
    ASSERT_FALSE(inked.isEmpty());
    inked.translate(formula->pos());
    for (QWidget* part : {bubble->timeLabel(), bubble->readIndicator()}) {
      EXPECT_TRUE(part->isVisible());
      EXPECT_FALSE(part->geometry().intersects(inked))
          << part->metaObject()->className() << " at " << part->geometry().x() << "," << part->geometry().y() << " "
          << part->width() << "x" << part->height() << ", formula inked at " << inked.x() << "," << inked.y() << " "
          << inked.width() << "x" << inked.height();
      EXPECT_TRUE(bubble->rect().contains(part->geometry()));
    }
    writeScreenshot(bubble, QStringLiteral("latex_bubble_%1").arg(i));
    delete bubble;
  }
}

// A general body and a title are made with their message's document, formatted as every document
// they show (line spacing, tab stops); without a stored message they show an empty document, so
// that measuring and painting them still works.
TEST_F(BodyContentPeerTest, TextWidgetsStartWithTheirMessagesDocumentOrAnEmptyOne) {
  const qint64 stored = seed(QStringLiteral("First line\twith a tab\nsecond line"), TextMarkupType::TextPlain);
  const qint64 missing = stored + 1000;
  startAndLogin();

  using text_message_widget_impl::TextDocumentWidget;
  using text_message_widget_impl::TextDocumentWidgetType;
  using text_message_widget_impl::TextMessageContentBodyWidget;
  using text_message_widget_impl::TextMessageContentTitleWidget;
  struct Case {
    const char* name;
    qint64 textMessageId;
    bool isTitle;
    int lineSpacingPercent;
    QString text;
  };
  const QList<Case> cases = {
      {"body of a stored message", stored, false, 110, QStringLiteral("First line\twith a tab\nsecond line")},
      {"body of a missing message", missing, false, 110, QString()},
      {"title of a missing message", missing, true, 100, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    TextDocumentWidget* widget = nullptr;
    if (c.isTitle)
      widget = new TextMessageContentTitleWidget(needsFor(c.textMessageId), host());
    else
      widget = new TextMessageContentBodyWidget(TextDocumentWidgetType::General, needsFor(c.textMessageId), host());
    QTextDocument* document = widget->document();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->parent(), widget);
    EXPECT_EQ(document->toPlainText(), c.text);
    EXPECT_EQ(widget->isEmpty(), c.text.isEmpty());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      EXPECT_EQ(block.blockFormat().lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
      EXPECT_EQ(block.blockFormat().lineHeight(), c.lineSpacingPercent);
    }
    const qreal tab = QFontMetrics(document->defaultFont()).horizontalAdvance(QLatin1Char(' ')) * 4;
    EXPECT_EQ(document->defaultTextOption().tabStopDistance(), tab);
    EXPECT_GT(widget->heightForWidth(300), 0);
    widget->resize(300, widget->heightForWidth(300));
    EXPECT_FALSE(widget->grab().isNull());
    delete widget;
  }
}

// A paragraph that opens with an image keeps single line height, so that the body's spacing adds
// nothing above the image; every other paragraph, an emoji picture first or an image later in it,
// takes the body's spacing. A message's images stand in paragraphs of their own; in a document
// given to the body whole, the first character is the first grapheme: a mark before the image that
// joins it counts as the image. A font change (zoom) sets the same again.
TEST_F(BodyContentPeerTest, OnlyAParagraphOpeningWithAnImageKeepsSingleLineHeight) {
  QImage pixel(4, 4, QImage::Format_ARGB32);
  pixel.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  pixel.save(&buffer, "PNG");
  const QString source = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
  const QString image = QStringLiteral("<img src=\"%1\">").arg(source);
  struct Case {
    const char* name;
    QString text;
    TextMarkupType markup;
    // Per paragraph.
    QList<bool> singleHeight;
    // Writes the paragraphs of a document given to the body instead of the message's.
    QList<QStringList> written = {};
  };
  const QString img = QStringLiteral("<img>");
  const QList<Case> cases = {
      {"text", QStringLiteral("just words\nand more"), TextMarkupType::TextPlain, {false, false}},
      {"emoji first", QStringLiteral("\U0001F600 smiles"), TextMarkupType::TextPlain, {false}},
      {"image first", QStringLiteral("<p>%1 then words</p>").arg(image), TextMarkupType::TextHtml, {true, false}},
      {"image alone", QStringLiteral("<p>%1</p>").arg(image), TextMarkupType::TextHtml, {true}},
      {"image after words", QStringLiteral("<p>words %1</p>").arg(image), TextMarkupType::TextHtml, {false, true}},
      {"paragraphs", QStringLiteral("<p>words</p><p>%1</p><p>more %1</p><p>%1%1</p>").arg(image),
       TextMarkupType::TextHtml, {false, true, false, true, true, true}},
      {"written", QString(), TextMarkupType::TextPlain, {true, false, true, false, false, true},
       {{img, QStringLiteral(" words")},
        {QStringLiteral("words "), img},
        {QStringLiteral("\u0600"), img, QStringLiteral(" joined")},
        {QStringLiteral("\u0301"), img},
        {},
        {img, img}}},
  };
  QList<qint64> ids;
  for (const Case& c : cases) ids.append(seed(c.text, c.markup));
  startAndLogin();

  using text_message_widget_impl::TextDocumentWidgetType;
  using text_message_widget_impl::TextMessageContentBodyWidget;
  for (qsizetype i = 0; i < cases.size(); ++i) {
    const Case& c = cases.at(i);
    SCOPED_TRACE(c.name);
    auto* body = new TextMessageContentBodyWidget(TextDocumentWidgetType::General, needsFor(ids.at(i)), host());
    if (!c.written.isEmpty()) {
      auto* document = new text_message_view_kit::TextDocument(body);
      QTextCursor cursor(document);
      QTextImageFormat imageFormat;
      imageFormat.setName(source);
      for (qsizetype p = 0; p < c.written.size(); ++p) {
        if (p > 0) cursor.insertBlock();
        for (const QString& part : c.written.at(p)) {
          if (part == img)
            cursor.insertImage(imageFormat);
          else
            cursor.insertText(part);
        }
      }
      body->setDocument(document);
    }
    const auto expectHeights = [&] {
      QList<bool> single;
      for (QTextBlock block = body->document()->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        single.append(format.lineHeightType() == QTextBlockFormat::SingleHeight);
        EXPECT_EQ(format.lineHeight(), single.last() ? 1.0 : 110.0);
      }
      EXPECT_EQ(single, c.singleHeight);
    };
    expectHeights();
    QFont larger = body->font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 3 / 2);
    body->setFont(larger);
    expectHeights();
    delete body;
  }
}

// Every update of a message in view builds its body again: the images of each new document are
// sized and drawn by the body's one image handler, and no handler stays behind from the last.
TEST_F(BodyContentPeerTest, EachDocumentOfAnUpdatedBodyTakesTheBodysOneImageHandler) {
  const QString image = QStringLiteral(
      "<img src=\"data:image/png;base64,"
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==\">");
  const qint64 id = seed(QStringLiteral("<p>first</p><p>%1</p>").arg(image), TextMarkupType::TextHtml);
  startAndLogin();

  using text_message_widget_impl::TextDocumentWidgetType;
  using text_message_widget_impl::TextImageHandler;
  using text_message_widget_impl::TextMessageContentBodyWidget;
  auto* body = new TextMessageContentBodyWidget(TextDocumentWidgetType::General, needsFor(id), host());
  const auto handlerOfImages = [&] {
    QAbstractTextDocumentLayout* layout = body->document()->documentLayout();
    return dynamic_cast<TextImageHandler*>(layout->handlerForObject(QTextFormat::ImageObject));
  };
  TextImageHandler* const first = handlerOfImages();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent(), body);
  for (const QString& edit : {QStringLiteral("second"), QStringLiteral("third")}) {
    SCOPED_TRACE(edit.toStdString());
    const QTextDocument* before = body->document();
    ASSERT_FALSE(peer->editTextMessage(id, QStringLiteral("<p>%1</p><p>%2</p>").arg(edit, image)).isNull());
    ASSERT_TRUE(waitUntil([&] { return body->document()->toPlainText().startsWith(edit); }));
    EXPECT_NE(body->document(), before);
    EXPECT_EQ(handlerOfImages(), first);
    EXPECT_EQ(body->findChildren<TextImageHandler*>().size(), 1);
    body->resize(300, body->heightForWidth(300));
    const QTextBlock imageBlock = body->document()->lastBlock();
    EXPECT_GT(body->document()->documentLayout()->blockBoundingRect(imageBlock).height(), TextImageHandler::TopMargin);
  }
  delete body;
}

// The bubble asks where the body's last line ends at the body's size hint, to fit the footer beside
// it. The answer must be the one of the body laid out at that width (and wider); where the
// unwrapped layout already gives it, the document is not laid out again for it.
TEST_F(BodyContentPeerTest, TheLastLineAtTheSizeHintIsWhereALayoutAtThatWidthPutsIt) {
  struct Case {
    const char* name;
    QString text;
    TextMarkupType markup;
    bool keepsUnwrappedLayout;
  };
  const QList<Case> cases = {
      {"one line", QStringLiteral("A short line"), TextMarkupType::TextPlain, true},
      {"lines", QStringLiteral("First line\nthe second and longest line\nlast"), TextMarkupType::TextPlain, true},
      {"right to left", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"),
       TextMarkupType::TextPlain, false},
      {"right aligned", QStringLiteral("<p>left and longer</p><p align=\"right\">right</p>"), TextMarkupType::TextHtml,
       false},
      {"centred", QStringLiteral("<p>left and longer</p><p align=\"center\">mid</p>"), TextMarkupType::TextHtml, false},
      {"table", QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |"), TextMarkupType::TextMarkdown, false},
  };
  QList<qint64> ids;
  for (const Case& c : cases) ids.append(seed(c.text, c.markup));
  startAndLogin();

  using text_message_widget_impl::TextDocumentWidgetType;
  using text_message_widget_impl::TextMessageContentBodyWidget;
  for (qsizetype i = 0; i < cases.size(); ++i) {
    const Case& c = cases.at(i);
    SCOPED_TRACE(c.name);
    for (const int extra : {0, 40}) {
      SCOPED_TRACE(extra);
      auto* measured = new TextMessageContentBodyWidget(TextDocumentWidgetType::General, needsFor(ids.at(i)), host());
      const QSize size = measured->sizeHint() + QSize(extra, 0);
      const QRect last = measured->lastLineGeometryForSize(size);
      EXPECT_EQ(measured->document()->textWidth() < 0, c.keepsUnwrappedLayout);

      auto* placed = new TextMessageContentBodyWidget(TextDocumentWidgetType::General, needsFor(ids.at(i)), host());
      placed->resize(size);
      placed->document()->setTextWidth(placed->contentsRect().width());
      EXPECT_EQ(last, placed->lastLineGeometry());
      delete measured;
      delete placed;
    }
  }
}

// What a body shows, answers and hits at a width, to compare one body with another.
struct BodyAtWidth {
  int height = 0;
  QImage picture;
  QImage selected;
  QImage highlighted;
  QList<int> fuzzyHits;
  QList<int> exactHits;
  QStringList anchors;
  QList<QPoint> coordinates;
  // Whether the document was still laid out unwrapped after the picture and the hit tests.
  bool unwrapped = false;
};

// A body whose size hint lays its text out unwrapped keeps that layout at a width every line fits
// in, where a layout at the width would be the same: it answers its height, paints, and hits from
// it, exactly as a body laid out at that width. Where the layout may differ (a paragraph aligned
// to the right or centred, text read from the right, a table, a ruler) or a line wraps at the width,
// the body lays its text out at the width.
TEST_F(BodyContentPeerTest, ABodyKeepsItsUnwrappedLayoutOnlyWhereALayoutAtItsWidthIsTheSame) {
  struct Case {
    const char* name;
    QString text;
    TextMarkupType markup;
    bool keepsUnwrappedLayout;
    // Writes the document instead of the message's text.
    std::function<void(QTextCursor*)> write = {};
  };
  const auto written = [](const QString& text, const QTextBlockFormat& block, const QTextCharFormat& chars) {
    return [=](QTextCursor* cursor) {
      cursor->insertText(QStringLiteral("a"));
      cursor->insertBlock(block, chars);
      cursor->insertText(text);
    };
  };
  // Letters drawn closer than their advances: the last one reaches past the end of the line.
  QTextCharFormat overhanging;
  overhanging.setFontItalic(true);
  overhanging.setFontPointSize(40);
  overhanging.setFontLetterSpacingType(QFont::AbsoluteSpacing);
  overhanging.setFontLetterSpacing(-14);
  QTextBlockFormat tinted;
  tinted.setBackground(QColor(0xE0F0FF));
  const QList<Case> cases = {
      {"plain", QStringLiteral("A short line"), TextMarkupType::TextPlain, true},
      {"a glyph past the line's end", QString(), TextMarkupType::TextPlain, true,
       written(QStringLiteral("Wf"), QTextBlockFormat(), overhanging)},
      {"paragraph background", QString(), TextMarkupType::TextPlain, false,
       written(QStringLiteral("tinted"), tinted, QTextCharFormat())},
      {"lines", QStringLiteral("First line\nthe second and longest line\nlast"), TextMarkupType::TextPlain, true},
      {"emoji", QStringLiteral("Launch \U0001F680 done \U0001F600"), TextMarkupType::TextPlain, true},
      {"link", QStringLiteral("See https://wiki.example/notes/7 today"), TextMarkupType::TextPlain, true},
      {"bold and italic", QStringLiteral("**bold** and *italic of*"), TextMarkupType::TextMarkdown, true},
      {"list", QStringLiteral("- first\n- the second item"), TextMarkupType::TextMarkdown, true},
      {"quote", QStringLiteral("> quoted words\n\nafter"), TextMarkupType::TextMarkdown, true},
      {"spaces before a line break", QStringLiteral("<p>few&nbsp;&nbsp;&nbsp;<br>a longer second line</p>"),
       TextMarkupType::TextHtml, true},
      {"right to left", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"),
       TextMarkupType::TextPlain, false},
      {"right to left below left to right", QStringLiteral("a longer line first\n\u05E9\u05DC\u05D5\u05DD"),
       TextMarkupType::TextPlain, false},
      {"centred", QStringLiteral("<p>left and longer</p><p align=\"center\">mid</p>"), TextMarkupType::TextHtml, false},
      {"right aligned", QStringLiteral("<p>left and longer</p><p align=\"right\">right</p>"), TextMarkupType::TextHtml,
       false},
      {"table", QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |"), TextMarkupType::TextMarkdown, false},
      {"ruler", QStringLiteral("above the line\n\n---\n\nbelow"), TextMarkupType::TextMarkdown, false},
  };
  QList<qint64> ids;
  for (const Case& c : cases) ids.append(seed(c.text, c.markup));
  startAndLogin();

  using text_message_widget_impl::TextDocumentWidgetType;
  using text_message_widget_impl::TextMessageContentBodyWidget;
  const auto made = [&](const Case& c, qint64 id) {
    auto* body = new TextMessageContentBodyWidget(TextDocumentWidgetType::General, needsFor(id), host());
    if (c.write) {
      auto* document = new text_message_view_kit::TextDocument(body);
      QTextCursor cursor(document);
      c.write(&cursor);
      body->setDocument(document);
    }
    return body;
  };
  const auto shown = [](TextMessageContentBodyWidget* body, int width) {
    BodyAtWidth at;
    at.height = body->heightForWidth(width);
    body->resize(width, at.height);
    at.picture = body->grab().toImage();
    for (int y = -2; y <= at.height + 2; y += 3) {
      for (int x = -2; x <= width + 12; x += 3) {
        at.fuzzyHits.append(body->posForCoord(QPoint(x, y), Qt::FuzzyHit));
        at.exactHits.append(body->posForCoord(QPoint(x, y), Qt::ExactHit));
        at.anchors.append(body->anchorAtCoord(QPoint(x, y)));
      }
    }
    for (int position = 0; position <= body->characterCount(); ++position)
      at.coordinates.append(body->coordForPos(position));
    at.unwrapped = body->document()->textWidth() < 0;
    body->selectAll();
    at.selected = body->grab().toImage();
    body->clearSelection();
    QTextCursor found(body->document());
    found.setPosition(1);
    found.setPosition(body->characterCount(), QTextCursor::KeepAnchor);
    QTextCharFormat hit;
    hit.setBackground(QColor(0xFFD54F));
    body->setExtraSelections({{found, hit}});
    at.highlighted = body->grab().toImage();
    body->setExtraSelections({});
    return at;
  };
  const auto expectSame = [](const BodyAtWidth& kept, const BodyAtWidth& laidOut) {
    EXPECT_EQ(kept.height, laidOut.height);
    EXPECT_TRUE(kept.picture == laidOut.picture);
    EXPECT_TRUE(kept.selected == laidOut.selected);
    EXPECT_TRUE(kept.highlighted == laidOut.highlighted);
    EXPECT_EQ(kept.fuzzyHits, laidOut.fuzzyHits);
    EXPECT_EQ(kept.exactHits, laidOut.exactHits);
    EXPECT_EQ(kept.anchors, laidOut.anchors);
    EXPECT_EQ(kept.coordinates, laidOut.coordinates);
  };
  for (qsizetype i = 0; i < cases.size(); ++i) {
    const Case& c = cases.at(i);
    SCOPED_TRACE(c.name);
    for (const int extra : {0, 40}) {
      SCOPED_TRACE(extra);
      auto* measured = made(c, ids.at(i));
      auto* laidOut = made(c, ids.at(i));
      const int width = measured->sizeHint().width() + extra;
      ASSERT_LT(measured->document()->textWidth(), 0);
      const BodyAtWidth kept = shown(measured, width);
      // Laid out at the width neither by measuring nor by being resized, painted or hit.
      EXPECT_EQ(kept.unwrapped, c.keepsUnwrappedLayout);

      const QMargins margins = laidOut->contentsMargins();
      const auto layOut = [&](int at) { laidOut->document()->setTextWidth(at - margins.left() - margins.right()); };
      laidOut->resize(width, 1);
      layOut(width);
      expectSame(kept, shown(laidOut, width));
      ASSERT_GE(laidOut->document()->textWidth(), 0);

      // A width narrower than the hint, at which the longest line wraps, lays the text out there.
      const int narrower = (width - extra) * 2 / 3;
      const BodyAtWidth wrapped = shown(measured, narrower);
      EXPECT_GE(measured->document()->textWidth(), 0);
      layOut(narrower);
      expectSame(wrapped, shown(laidOut, narrower));

      // A part painted alone (uncovered, say) is painted as by a body laid out at the width:
      // from the middle of the text, and a strip right of it into which glyphs may reach.
      for (const bool rightOfText : {false, true}) {
        SCOPED_TRACE(rightOfText);
        auto* part = made(c, ids.at(i));
        part->sizeHint();
        const int textRight = int(std::ceil(part->document()->idealWidth())) + margins.left() + 1;
        const int left = rightOfText ? textRight : width / 2;
        part->resize(width, part->heightForWidth(width));
        laidOut->resize(width, part->height());
        layOut(width);
        const QRect painted(left, 0, std::max(1, width - left), part->height());
        EXPECT_TRUE(part->grab(painted).toImage() == laidOut->grab(painted).toImage());
        delete part;
      }
      delete measured;
      delete laidOut;
    }
  }
}

// A body's line spacing stays within 100 to 250 per cent, a tab at least one space wide.
TEST_F(BodyContentPeerTest, LineSpacingAndTabWidthStayWithinTheirBounds) {
  const qint64 id = seed(QStringLiteral("Spaced\tout"), TextMarkupType::TextPlain);
  startAndLogin();
  auto* body = new text_message_widget_impl::TextMessageContentBodyWidget(
      text_message_widget_impl::TextDocumentWidgetType::General, needsFor(id), host());
  EXPECT_EQ(body->lineSpacingPercent(), 110);
  EXPECT_EQ(body->spacesCountInTab(), 4);
  const struct {
    int asked;
    int kept;
  } spacings[] = {{300, 250}, {50, 100}, {180, 180}, {250, 250}, {99, 100}, {100, 100}};
  for (const auto& spacing : spacings) {
    body->setLineSpacingPercent(spacing.asked);
    EXPECT_EQ(body->lineSpacingPercent(), spacing.kept) << spacing.asked;
  }
  const struct {
    int asked;
    int kept;
  } tabs[] = {{0, 1}, {-3, 1}, {1, 1}, {2, 2}, {8, 8}};
  for (const auto& tab : tabs) {
    body->setSpacesCountInTab(tab.asked);
    EXPECT_EQ(body->spacesCountInTab(), tab.kept) << tab.asked;
    const QFontMetrics metrics(body->document()->defaultFont());
    EXPECT_EQ(body->document()->defaultTextOption().tabStopDistance(),
              metrics.horizontalAdvance(QLatin1Char(' ')) * tab.kept)
        << tab.asked;
  }
}

// The column of line numbers holds one digit's place for every decimal place of the line count.
TEST_F(BodyContentPeerTest, CodeReservesADigitForEachPlaceOfItsLineCount) {
  const struct {
    int lines;
    int digits;
  } cases[] = {{1, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}};
  QList<qint64> ids;
  for (const auto& c : cases) {
    QStringList lines;
    for (int i = 1; i <= c.lines; ++i) lines << QStringLiteral("x = %1;").arg(i);
    ids << seed(lines.join(QLatin1Char('\n')), TextMarkupType::TextCode);
  }
  startAndLogin();
  for (qsizetype i = 0; i < ids.size(); ++i) {
    auto* code = new text_message_widget_impl::TextMessageContentBodyCodeFormatWidget(needsFor(ids.at(i)), host());
    code->updateText();
    ASSERT_EQ(code->document()->blockCount(), cases[i].lines);
    const QFontMetricsF metrics(code->font());
    int digitWidth = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
      digitWidth = std::max(digitWidth, int(std::ceil(metrics.horizontalAdvance(QLatin1Char(digit)))));
    ASSERT_GE(digitWidth, 1);
    EXPECT_EQ(code->lineNumberWidth(), cases[i].digits * digitWidth + DpiInfo(code).dipToLogicalX(15))
        << cases[i].lines << " lines";
  }
}

// Every inline image of one address is found, past the images of other addresses between them.
TEST_F(BodyContentPeerTest, EveryPlaceOfAnImageIsFoundPastOtherObjects) {
  web_resources_test::LocalHttpServer server;
  server.answer("/one.png", web_resources_test::LocalHttpServer::ok(plain_pictures::pngOf(QSize(8, 8), Qt::red)));
  server.answer("/two.png", web_resources_test::LocalHttpServer::ok(plain_pictures::pngOf(QSize(8, 8), Qt::blue)));
  const QUrl one = server.url(QStringLiteral("/one.png"));
  const QUrl two = server.url(QStringLiteral("/two.png"));
  const qint64 id = seed(QStringLiteral("![a](%1) and ![b](%2) and ![c](%1)").arg(one.toString(), two.toString()),
                         TextMarkupType::TextMarkdown);
  startAndLogin();
  auto* body = new text_message_widget_impl::TextMessageContentBodyWidget(
      text_message_widget_impl::TextDocumentWidgetType::General, needsFor(id), host());
  body->updateText();
  const QString text = body->document()->toPlainText();
  QList<int> objects;
  for (int i = 0; i < text.size(); ++i) {
    if (text.at(i) == QChar::ObjectReplacementCharacter) objects << i;
  }
  ASSERT_EQ(objects.size(), 3) << text.toStdString();
  EXPECT_EQ(body->findImagePosition(one, 0), objects.at(0));
  EXPECT_EQ(body->findImagePosition(one, objects.at(0) + 1), objects.at(2));
  EXPECT_EQ(body->findImagePosition(one, objects.at(2) + 1), -1);
  EXPECT_EQ(body->findImagePosition(two, 0), objects.at(1));
  EXPECT_EQ(body->findImagePosition(two, objects.at(1) + 1), -1);
  EXPECT_EQ(body->findImagePosition(QUrl(QStringLiteral("http://example.org/none.png")), 0), -1);
}

TEST_F(BodyContentPeerTest, AWebImageIsFetchedOnceThroughTheSharedCacheAndShown) {
  web_resources_test::LocalHttpServer server;
  const QByteArray png = plain_pictures::pngOf(QSize(40, 30), Qt::darkGreen);
  server.answer("/green.png", web_resources_test::LocalHttpServer::ok(png));
  const QUrl url = server.url(QStringLiteral("/green.png"));
  const QString text = QStringLiteral("Look: ![green](%1)").arg(url.toString());
  const qint64 first = seed(text, TextMarkupType::TextMarkdown);
  const qint64 second = seed(text, TextMarkupType::TextMarkdown);
  startAndLogin();

  WebResourceCache* cache = text_message_widget_impl::Util::webResourceCache();
  EXPECT_EQ(text_message_widget_impl::Util::webResourceCache(), cache);
  QSignalSpy loaded(cache, &WebResourceCache::webResourceLoaded);
  QList<text_message_widget_impl::TextMessageContentBodyWidget*> bodies;
  for (qint64 id : {first, second}) {
    auto* body = new text_message_widget_impl::TextMessageContentBodyWidget(
        text_message_widget_impl::TextDocumentWidgetType::General, needsFor(id), host());
    body->updateText();
    body->resize(300, body->heightForWidth(300));
    bodies.append(body);
  }
  ASSERT_TRUE(loaded.wait(10'000));
  EXPECT_EQ(server.requestCount("/green.png"), 1);
  for (auto* body : bodies) {
    ASSERT_TRUE(waitForPicture(body, url));
    EXPECT_EQ(shownPicture(body, url).size(), QSize(40, 30));
  }
  bodies.first()->show();
  writeScreenshot(bodies.first(), QStringLiteral("body_with_web_image"));
}

// A web image answered with an SVG and SVGs inlined in HTML and Markdown are drawn in the bubble,
// with their own pictures and without the files they name; drawn again, nothing is decoded or
// scaled again, also in a body made after the web image came.
TEST_F(BodyContentPeerTest, SvgsNamingLocalFilesAreDrawnWithoutOpeningThemAndDecodedOnce) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  web_resources_test::LocalHttpServer server;
  server.answer("/drawing.svg", web_resources_test::LocalHttpServer::ok(trap.svg()));
  const QUrl web = server.url(QStringLiteral("/drawing.svg"));
  const QUrl inlined(QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(trap.svg().toBase64()));
  const qint64 markdown = seed(
      QStringLiteral("Web ![web](%1) and inline ![inline](%2)").arg(web.toString(), inlined.toString()),
      TextMarkupType::TextMarkdown);
  const qint64 html =
      seed(QStringLiteral("<p>Inline <img src=\"%1\"></p>").arg(inlined.toString()), TextMarkupType::TextHtml);
  startAndLogin();

  using text_message_widget_impl::TextDocumentWidgetType;
  using text_message_widget_impl::TextImageHandler;
  using text_message_widget_impl::TextMessageContentBodyWidget;
  const auto bodyOf = [&](qint64 id) {
    auto* body = new TextMessageContentBodyWidget(TextDocumentWidgetType::General, needsFor(id), host());
    body->updateText();
    body->resize(300, body->heightForWidth(300));
    body->show();
    return body;
  };
  const auto handlerOf = [](TextMessageContentBodyWidget* body) {
    QAbstractTextDocumentLayout* layout = body->document()->documentLayout();
    return dynamic_cast<TextImageHandler*>(layout->handlerForObject(QTextFormat::ImageObject));
  };
  QSignalSpy loaded(text_message_widget_impl::Util::webResourceCache(), &WebResourceCache::webResourceLoaded);
  TextMessageContentBodyWidget* first = bodyOf(markdown);
  TextMessageContentBodyWidget* htmlBody = bodyOf(html);
  ASSERT_TRUE(loaded.wait(10'000));
  for (const QUrl& url : {web, inlined}) ASSERT_TRUE(waitForPicture(first, url));
  ASSERT_TRUE(waitForPicture(htmlBody, inlined));
  TextMessageContentBodyWidget* later = bodyOf(markdown);
  for (TextMessageContentBodyWidget* body : {first, htmlBody, later}) {
    body->resize(300, body->heightForWidth(300));
    body->grab();
    const int scaled = handlerOf(body)->scaledCount();
    body->grab();
    EXPECT_EQ(handlerOf(body)->scaledCount(), scaled) << "drawn again, nothing is decoded or scaled again";
    for (const QUrl& url : {web, inlined}) {
      if (body == htmlBody && url == web) continue;
      const QImage shown = body->document()->resource(QTextDocument::ImageResource, url).value<QImage>();
      ASSERT_EQ(shown.size(), QSize(40, 40)) << url.toString().left(40).toStdString();
      EXPECT_EQ(shown.pixelColor(20, 20), QColor(Qt::red));
    }
  }
  EXPECT_EQ(trap.check(), QStringList());
  EXPECT_EQ(server.requestCount("/drawing.svg"), 1);
  writeScreenshot(first, QStringLiteral("body_with_svgs_naming_local_files"));
}

// A body remembers what it measured; an image that arrives later changes the document in place,
// and the body must measure anew rather than keep the height of the placeholder.
TEST_F(BodyContentPeerTest, ABodyMeasuresAgainWhenItsWebImageArrives) {
  web_resources_test::LocalHttpServer server;
  const QByteArray png = plain_pictures::pngOf(QSize(40, 600), Qt::darkBlue);
  server.answer("/tall.png", web_resources_test::LocalHttpServer::ok(png));
  const QUrl url = server.url(QStringLiteral("/tall.png"));
  const qint64 id = seed(QStringLiteral("Tall: ![tall](%1)").arg(url.toString()), TextMarkupType::TextMarkdown);
  startAndLogin();

  QSignalSpy loaded(text_message_widget_impl::Util::webResourceCache(), &WebResourceCache::webResourceLoaded);
  auto* body = new text_message_widget_impl::TextMessageContentBodyWidget(
      text_message_widget_impl::TextDocumentWidgetType::General, needsFor(id), host());
  body->updateText();
  const int heightBefore = body->heightForWidth(300);
  const int hintBefore = body->sizeHint().height();
  ASSERT_LT(heightBefore, 600);
  ASSERT_TRUE(loaded.wait(10'000));
  ASSERT_TRUE(waitForPicture(body, url));
  EXPECT_GE(body->heightForWidth(300), 600);
  EXPECT_GE(body->sizeHint().height(), 600);
  EXPECT_GT(body->sizeHint().height(), hintBefore);
}

// Another user's picture may take far longer than a frame to decode: a body is laid out with the
// placeholder at once and takes each picture, decoded aside, in its place when it is known; a
// picture that does not decode keeps the placeholder. A body deleted while its picture is decoded
// leaves it to the others that wait for it.
TEST_F(BodyContentPeerTest, ItsPicturesAreDecodedAsideWhileThePlaceholderShows) {
  using text_message_widget_impl::TextDocumentWidgetType;
  using text_message_widget_impl::TextMessageContentBodyWidget;
  using plain_pictures::pngOf;
  const auto dataUrl = [](const QByteArray& bytes) {
    return QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64()));
  };
  web_resources_test::LocalHttpServer server;
  server.answer("/long.png", web_resources_test::LocalHttpServer::ok(pngOf(QSize(44, 420), Qt::darkMagenta)));
  // Sizes no other case of the program decodes: none of these is known before.
  const struct {
    const char* name;
    QUrl url;
    int pictureHeight;  // 0: refused
  } cases[] = {
      {"inline", dataUrl(pngOf(QSize(43, 410), Qt::darkCyan)), 410},
      {"inline, no picture", dataUrl("no picture at all"), 0},
      {"web", server.url(QStringLiteral("/long.png")), 420},
  };
  QList<qint64> ids;
  for (const auto& c : cases)
    ids.append(seed(QStringLiteral("![p](%1)").arg(c.url.toString()), TextMarkupType::TextMarkdown));
  const qint64 again = seed(QStringLiteral("![p](%1)").arg(cases[0].url.toString()), TextMarkupType::TextMarkdown);
  startAndLogin();

  QSignalSpy loaded(text_message_widget_impl::Util::webResourceCache(), &WebResourceCache::webResourceLoaded);
  const auto bodyOf = [&](qint64 id) {
    auto* body = new TextMessageContentBodyWidget(TextDocumentWidgetType::General, needsFor(id), host());
    body->updateText();
    return body;
  };
  // Laid out, and for the web picture its bytes come: the placeholder's height, far below the
  // pictures'.
  for (int i = 0; i < int(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].name);
    TextMessageContentBodyWidget* body = bodyOf(ids[i]);
    const int before = body->heightForWidth(300);
    if (cases[i].url.scheme() != QLatin1String("data")) {
      ASSERT_TRUE(loaded.wait(10'000));
    }
    EXPECT_TRUE(shownPicture(body, cases[i].url).isNull()) << "decoded where the body was laid out";
    EXPECT_LT(before, 300);
    EXPECT_EQ(body->heightForWidth(300), before);
    if (cases[i].pictureHeight > 0) {
      ASSERT_TRUE(waitForPicture(body, cases[i].url));
      EXPECT_EQ(shownPicture(body, cases[i].url).height(), cases[i].pictureHeight);
      EXPECT_GE(body->heightForWidth(300), cases[i].pictureHeight);
    } else {
      ASSERT_TRUE(waitUntil([&] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
      view_util_test::nextTurns();
      EXPECT_TRUE(shownPicture(body, cases[i].url).isNull());
      EXPECT_EQ(body->heightForWidth(300), before);
    }
    delete body;
  }

  // A picture being decoded for a body that goes comes to the next body that shows it.
  const QUrl fresh = dataUrl(pngOf(QSize(45, 430), Qt::darkYellow));
  const qint64 first = seed(QStringLiteral("![p](%1)").arg(fresh.toString()), TextMarkupType::TextMarkdown);
  const qint64 second = seed(QStringLiteral("![p](%1)").arg(fresh.toString()), TextMarkupType::TextMarkdown);
  ASSERT_TRUE(stack->loginAndSync());
  TextMessageContentBodyWidget* gone = bodyOf(first);
  gone->heightForWidth(300);
  delete gone;
  TextMessageContentBodyWidget* shown = bodyOf(second);
  shown->heightForWidth(300);
  ASSERT_TRUE(waitForPicture(shown, fresh));
  EXPECT_EQ(shownPicture(shown, fresh).height(), 430);
  // Known by now: a body made later shows it at once.
  TextMessageContentBodyWidget* later = bodyOf(again);
  later->heightForWidth(300);
  EXPECT_EQ(shownPicture(later, cases[0].url).height(), 410);
}

}  // namespace message_widget_test
