/*
 * Checks a banner that shows an error text in a label and hides itself when there is none. The
 * text reaches the label as escaped HTML inside a coloured span, so the tests compare both the
 * markup and what a reader would see. Fill and outline are painted by the banner and checked pixel
 * by pixel, before and after the palette turns dark.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTextDocument>

#include "helpers/WidgetsTestSupport.h"
#include "widgets/error_banner/ErrorBanner.h"

namespace error_banner_test {

using namespace widgets_test;

// What the label shows, as plain text.
QString shownText(const ErrorBanner& banner) {
  // Reading the markup through a document turns entities back into characters and drops real tags,
  // so text that was taken for markup would come out changed.
  QTextDocument document;
  document.setHtml(banner.label()->text());
  return document.toPlainText();
}

class ErrorBannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_palette = makePalette(false);
    m_host = makeHost(m_palette.get(), QSize(300, 100));
    m_banner = new ErrorBanner(m_host.get());
    m_host->show();
  }

  // Declared before the host, so it is destroyed after the host and the banner that use it.
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  // Owned by the host, its parent.
  ErrorBanner* m_banner = nullptr;
};

TEST_F(ErrorBannerTest, VisibleExactlyWhileItHasAText) {
  EXPECT_TRUE(m_banner->isHidden());
  m_banner->setText(QStringLiteral("Microphone access denied"));
  EXPECT_FALSE(m_banner->isHidden());
  // Blanks and tabs alone count as no text: the banner hides and the label is emptied.
  m_banner->setText(QStringLiteral("   \t "));
  EXPECT_TRUE(m_banner->isHidden());
  EXPECT_TRUE(m_banner->label()->text().isEmpty());
  m_banner->setText(QString());
  EXPECT_TRUE(m_banner->isHidden());
}

TEST_F(ErrorBannerTest, TheTextIsShownLiterally) {
  const QString texts[] = {
      QStringLiteral("a < b"),
      QStringLiteral("<b>not bold</b> & <a href=\"https://example.org\">no link</a>"),
      QStringLiteral("<img src=\"file:///etc/passwd\">"),
  };
  for (const QString& text : texts) {
    // The added blanks and line break must be gone from the label, while the text between them
    // stays as it is.
    m_banner->setText(QStringLiteral("  ") + text + QStringLiteral("\n"));
    EXPECT_EQ(shownText(*m_banner), text);
    EXPECT_EQ(m_banner->label()->text(),
              QStringLiteral("<span style=\"color: #c00000\">") + text.toHtmlEscaped() + QStringLiteral("</span>"));
  }
}

TEST_F(ErrorBannerTest, ColoursFollowTheScheme) {
  m_banner->setText(QStringLiteral("Camera busy"));
  // At 200 by 40 the last row is 39 and the last column 199. Those pixels belong to the outline,
  // and row 38 is already fill.
  m_banner->resize(200, 40);
  QImage image = paintedImage(m_banner);
  // Fill and outline over nothing: the colours as drawn.
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(100, 38)), QColor::fromRgba(0x10ff4040), 4));
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(100, 39)), QColor::fromRgba(0x40c00000), 4));
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(199, 20)), QColor::fromRgba(0x40c00000), 4));

  // The fill follows a palette change at once; the text keeps its colour until set again.
  m_palette->setDarkColors(QColor(0x808080));
  image = paintedImage(m_banner);
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(100, 38)), QColor::fromRgba(0x20ff4040), 4));
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(100, 39)), QColor::fromRgba(0x40ff0000), 4));
  EXPECT_TRUE(m_banner->label()->text().contains("#c00000"));
  // The same text again must renew the colour, so setText() can't return early when the text is
  // unchanged.
  m_banner->setText(QStringLiteral("Camera busy"));
  EXPECT_TRUE(m_banner->label()->text().contains("#ff4040"));
}

}  // namespace error_banner_test
