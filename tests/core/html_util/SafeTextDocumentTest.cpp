// The safe document reads no local file, device or FIFO that another user's HTML or Markdown
// names, neither when it parses the text nor when it lays it out or draws it.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPlainTextDocumentLayout>

#include <memory>

#include "core/html_util/SafeTextDocument.h"
#include "core/html_util/impl/DocumentImageHandler.h"
#include "support/LocalFileTrap.h"

namespace safe_text_document_test {

class SafeTextDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_trap.isValid()); }

  // Lays the document out and paints it, which asks for every image and background.
  static void layOutAndDraw(QTextDocument* document) {
    document->setTextWidth(600);
    const QSizeF size = document->documentLayout()->documentSize();
    QImage canvas(600, int(qMin(size.height(), 2000.0)) + 1, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    document->drawContents(&painter);
  }

  LocalFileTrap m_trap;
};

TEST_F(SafeTextDocumentTest, HtmlAndMarkdownNamingLocalPathsOpenNothing) {
  for (const bool markdown : {false, true}) {
    SCOPED_TRACE(markdown ? "Markdown" : "HTML");
    SafeTextDocument document;
    if (markdown) {
      document.setMarkdown(m_trap.markdown());
    } else {
      document.setHtml(m_trap.html());
    }
    EXPECT_EQ(m_trap.check(), QStringList()) << "opened while parsing";
    layOutAndDraw(&document);
    EXPECT_EQ(m_trap.check(), QStringList()) << "opened while laying out or drawing";
    // The text itself is all there.
    EXPECT_TRUE(document.toPlainText().contains(markdown ? QStringLiteral("inline") : QStringLiteral("styled")));
  }
}

TEST_F(SafeTextDocumentTest, ThePlainTextHelpersOpenNothing) {
  const QString fromHtml = SafeTextDocument::plainTextOfHtml(m_trap.html());
  const QString fromMarkdown = SafeTextDocument::plainTextOfMarkdown(m_trap.markdown());
  EXPECT_EQ(m_trap.check(), QStringList());
  EXPECT_TRUE(fromHtml.startsWith(QStringLiteral("span image\ncell\nstyled"))) << fromHtml.toStdString();
  EXPECT_TRUE(fromMarkdown.startsWith(QStringLiteral("Some text"))) << fromMarkdown.toStdString();
  EXPECT_TRUE(fromMarkdown.contains(QStringLiteral("after")));
}

TEST_F(SafeTextDocumentTest, ResourcesOfLocalPathsAreInvalidWhateverTheirForm) {
  SafeTextDocument document;
  const QString file = m_trap.filePath();
  for (const QUrl& url : {QUrl(file), QUrl::fromLocalFile(file), QUrl(QStringLiteral("trap.png")),
                          QUrl::fromLocalFile(m_trap.fifoPath()), QUrl(QStringLiteral("/dev/zero"))}) {
    for (const int type : {int(QTextDocument::ImageResource), int(QTextDocument::StyleSheetResource),
                           int(QTextDocument::HtmlResource)}) {
      EXPECT_FALSE(document.resource(type, url).isValid()) << url.toString().toStdString() << " " << type;
    }
  }
  EXPECT_EQ(m_trap.check(), QStringList());
}

// Every document draws its images with the same handler: documents made before and after one,
// and deleted in either order, leave it drawing a missing image as the safe frame and opening
// nothing (without that handler the image would take no room at all).
TEST_F(SafeTextDocumentTest, ADocumentDrawsItsImagesSafelyAfterOthersAreDeleted) {
  const QString missingImage = QStringLiteral("<img src=\"nowhere.png\">");
  const auto missingImageWidth = [&](QTextDocument* document) {
    document->setDocumentMargin(0);
    document->setHtml(missingImage);
    return document->idealWidth();
  };
  for (const bool laterDeletedFirst : {false, true}) {
    SCOPED_TRACE(laterDeletedFirst ? "the later one deleted first" : "the earlier one deleted first");
    auto earlier = std::make_unique<SafeTextDocument>();
    layOutAndDraw(earlier.get());
    SafeTextDocument document;
    auto later = std::make_unique<SafeTextDocument>();
    layOutAndDraw(later.get());
    if (laterDeletedFirst) later.reset();
    earlier.reset();
    later.reset();
    EXPECT_EQ(missingImageWidth(&document), safe_text_document_impl::DocumentImageHandler::MissingImageSide);
    document.setHtml(m_trap.html());
    layOutAndDraw(&document);
    EXPECT_EQ(m_trap.check(), QStringList());
    SafeTextDocument afterwards;
    EXPECT_EQ(missingImageWidth(&afterwards), safe_text_document_impl::DocumentImageHandler::MissingImageSide);
  }
}

// A layout given to the document later draws its images with the same handler as the first.
TEST_F(SafeTextDocumentTest, AReplacementLayoutDrawsImagesSafelyToo) {
  SafeTextDocument document;
  QAbstractTextDocumentLayout* first = document.documentLayout();
  document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
  ASSERT_NE(document.documentLayout(), first);
  EXPECT_NE(dynamic_cast<safe_text_document_impl::DocumentImageHandler*>(
                document.documentLayout()->handlerForObject(QTextFormat::ImageObject)),
            nullptr);
}

// An SVG inlined as a "data:" image (its way into a message's HTML or Markdown) is drawn without
// the files it names; drawn again, it is not decoded again.
TEST_F(SafeTextDocumentTest, AnInlinedSvgIsDrawnWithoutWhatItNamesAndDecodedOnce) {
  const QString url = QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(m_trap.svg().toBase64());
  const QString svgz = QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(m_trap.svgz().toBase64());
  const struct {
    const char* name;
    QString markup;
    bool markdown;
    QString url;
  } cases[] = {
      {"HTML", QStringLiteral("<p>picture <img src=\"%1\"></p>").arg(url), false, url},
      {"Markdown", QStringLiteral("picture ![x](%1)").arg(url), true, url},
      {"HTML, gzip'd", QStringLiteral("<img src=\"%1\">").arg(svgz), false, svgz},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SafeTextDocument document;
    if (c.markdown)
      document.setMarkdown(c.markup);
    else
      document.setHtml(c.markup);
    layOutAndDraw(&document);
    layOutAndDraw(&document);
    EXPECT_EQ(m_trap.check(), QStringList());
    const QImage image = document.resource(QTextDocument::ImageResource, QUrl(c.url)).value<QImage>();
    ASSERT_EQ(image.size(), QSize(40, 40));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::red));
    // The same picture, not one decoded again, in this document and in another.
    EXPECT_EQ(document.resource(QTextDocument::ImageResource, QUrl(c.url)).value<QImage>().cacheKey(),
              image.cacheKey());
    SafeTextDocument other;
    EXPECT_EQ(other.resource(QTextDocument::ImageResource, QUrl(c.url)).value<QImage>().cacheKey(), image.cacheKey());
  }
}

// The trap itself: a plain document does open what the same markup names, so the tests above
// would see it.
TEST_F(SafeTextDocumentTest, APlainDocumentFallsIntoTheTrap) {
  QTextDocument html;
  html.setHtml(LocalFileTrap::htmlNaming(m_trap.fifoPath()));
  EXPECT_EQ(m_trap.check(), QStringList{m_trap.fifoPath()});
  QTextDocument markdown;
  markdown.setMarkdown(LocalFileTrap::markdownNaming(m_trap.filePath()));
  EXPECT_EQ(m_trap.check(), QStringList{m_trap.filePath()});
}

}  // namespace safe_text_document_test
