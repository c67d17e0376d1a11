// Sizes of inline images in message text: fitted into fixed limits and the text column, scaled by
// the message font zoom, a placeholder size while data is missing, and the margins around each.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <limits>
#include <QTextImageFormat>

#include "config/ApplicationConfig.h"
#include "config/ConfigSections.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "views/text_message_widget/impl/TextImageHandler.h"

namespace text_image_handler_test {

using text_message_widget_impl::TextImageHandler;

struct ImageCase {
  const char* name;
  QSize natural;  // null: no image data
  double width;   // 0: no attribute
  double height;
  int textWidth;  // -1: the document has none
  int zoomPercent;
  QSize expected;  // before the 15 pixels of margin; empty: no size at all
};

void setZoom(int percent) {
  view_util_test::testProfile();
  ApplicationConfig* config = ApplicationConfig::global();
  config->registerCommonConfigSection(FontsAndUiScaleConfig());
  ConfigSections sections = config->commonConfigSections();
  static_cast<FontsAndUiScaleConfig*>(sections.findConfigSectionByClassName(FontsAndUiScaleConfig::ClassName))
      ->setTextMessageFontZoomPercent(percent);
  config->setCommonConfigSections(sections);
}

void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class TextImageHandlerTest : public ::testing::TestWithParam<ImageCase> {};

TEST_P(TextImageHandlerTest, ImagesFitTheirLimitsZoomAndColumn) {
  const ImageCase& c = GetParam();
  setZoom(c.zoomPercent);
  QTextDocument document;
  if (c.textWidth >= 0) {
    document.setDocumentMargin(0);
    document.setTextWidth(c.textWidth);
  }
  const QString name = QStringLiteral("data:image/test");
  if (!c.natural.isNull()) {
    QImage image(c.natural, QImage::Format_ARGB32);
    image.fill(Qt::red);
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
  }
  QTextImageFormat format;
  format.setName(name);
  if (c.width > 0) format.setWidth(c.width);
  if (c.height > 0) format.setHeight(c.height);
  TextImageHandler handler(nullptr, nullptr);
  const QSizeF size = handler.intrinsicSize(&document, 0, format);
  const QSizeF expected = c.expected.isEmpty() ? QSizeF(0, 0) : QSizeF(c.expected.width(), c.expected.height() + 15);
  EXPECT_EQ(size, expected) << c.name;
  setZoom(100);
}

// One dip is one logical pixel without a paint device.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextImageHandlerTest,
    ::testing::Values(ImageCase{"wide", QSize(2000, 1000), 0, 0, -1, 100, QSize(640, 320)},
                      ImageCase{"tall", QSize(300, 3000), 0, 0, -1, 100, QSize(108, 1080)},
                      ImageCase{"width only enlarges", QSize(50, 25), 100, 0, -1, 100, QSize(100, 50)},
                      ImageCase{"both attributes", QSize(50, 25), 70, 90, -1, 100, QSize(70, 90)},
                      // The sender's attributes keep only their aspect ratio beyond the limits.
                      ImageCase{"both attributes beyond the limits", QSize(4, 4), 2000, 3000, -1, 100, QSize(640, 960)},
                      ImageCase{"a hairline ten million pixels high", QSize(2, 2), 10, 1e7, -1, 100, QSize()},
                      ImageCase{"an endless width", QSize(2, 2), std::numeric_limits<double>::infinity(), 50, -1, 100,
                                QSize()},
                      ImageCase{"a width only beyond any number", QSize(40, 20), 1e300, 0, -1, 100, QSize(640, 320)},
                      ImageCase{"zoomed", QSize(200, 100), 0, 0, -1, 150, QSize(300, 150)},
                      ImageCase{"narrow column", QSize(400, 200), 0, 0, 250, 100, QSize(250, 125)},
                      ImageCase{"placeholder", QSize(), 0, 0, -1, 100, QSize(240, 160)}),
    [](const ::testing::TestParamInfo<ImageCase>& info) {
      QString name = QString::fromLatin1(info.param.name);
      name.replace(QLatin1Char(' '), QLatin1Char('_'));
      return name.toStdString();
    });

TEST(TextImageHandlerObjectsTest, ObjectsOtherThanImagesGetNoSize) {
  QTextDocument document;
  QTextCharFormat format;
  format.setObjectType(QTextFormat::UserObject + 7);
  TextImageHandler handler(nullptr, nullptr);
  EXPECT_EQ(handler.intrinsicSize(&document, 0, format), QSizeF(0, 0));
}

// An image is scaled to the size it is drawn at once, not at every paint, and another message
// showing the same image at the same size takes it from the same cache.
TEST(TextImageHandlerObjectsTest, AnImageIsScaledOncePerSize) {
  setZoom(100);
  QTextDocument document;
  QImage source(4, 4, QImage::Format_ARGB32);
  source.fill(Qt::green);
  const QString name = QStringLiteral("data:image/scaled-once");
  document.addResource(QTextDocument::ImageResource, QUrl(name), source);
  QTextImageFormat format;
  format.setName(name);
  format.setWidth(2000);
  format.setHeight(3000);
  TextImageHandler handler(nullptr, nullptr);
  const QSizeF size = handler.intrinsicSize(&document, 0, format);
  ASSERT_EQ(size, QSizeF(640, 975));
  QImage canvas(700, 1000, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  for (int paint = 0; paint < 3; ++paint) handler.drawObject(&painter, QRectF(QPointF(0, 0), size), &document, 0, format);
  EXPECT_EQ(handler.scaledCount(), 1);
  TextImageHandler otherMessage(nullptr, nullptr);
  otherMessage.drawObject(&painter, QRectF(QPointF(0, 0), size), &document, 0, format);
  EXPECT_EQ(otherMessage.scaledCount(), 0);
  painter.end();
  EXPECT_EQ(canvas.pixelColor(320, 500), QColor(Qt::green));
  EXPECT_EQ(canvas.pixelColor(320, 5), QColor(Qt::white)) << "the margin above stays free";
}

}  // namespace text_image_handler_test
