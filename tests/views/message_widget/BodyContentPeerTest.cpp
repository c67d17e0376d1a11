// The body of a message: a LaTeX message's typeset formula sized by its render, or its source text
// in the monospaced font (and a warning) when the text is no formula that can be typeset; and a web
// image of a Markdown message, fetched once through the process's web resource cache.
#include <QBuffer>
#include <QPainter>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

#include "MessageWidgetTestSupport.h"
#include "tests/views/web_resources/LocalHttpServer.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/web_resources/WebResourceCache.h"
#include "model_types/TextMarkupType.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "look/DpiInfo.h"
#include "views/formulas/LatexRenderer.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"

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
      placed->syncDocumentTextWidth();
      ASSERT_GE(placed->document()->textWidth(), 0);
      EXPECT_EQ(last, placed->lastLineGeometry());
      delete measured;
      delete placed;
    }
  }
}

TEST_F(BodyContentPeerTest, AWebImageIsFetchedOnceThroughTheSharedCacheAndShown) {
  web_resources_test::LocalHttpServer server;
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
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
    const QImage shown = body->document()->resource(QTextDocument::ImageResource, url).value<QImage>();
    EXPECT_EQ(shown.size(), QSize(40, 30));
  }
  bodies.first()->show();
  writeScreenshot(bodies.first(), QStringLiteral("body_with_web_image"));
}

// A body remembers what it measured; an image that arrives later changes the document in place,
// and the body must measure anew rather than keep the height of the placeholder.
TEST_F(BodyContentPeerTest, ABodyMeasuresAgainWhenItsWebImageArrives) {
  web_resources_test::LocalHttpServer server;
  QImage picture(40, 600, QImage::Format_RGB32);
  picture.fill(Qt::darkBlue);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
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
  EXPECT_GE(body->heightForWidth(300), 600);
  EXPECT_GE(body->sizeHint().height(), 600);
  EXPECT_GT(body->sizeHint().height(), hintBefore);
}

}  // namespace message_widget_test
