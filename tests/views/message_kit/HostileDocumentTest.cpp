/*
 * Gives documents markup that points at files on disk and checks that none of their content
 * reaches the result, while inline images and pictures supplied by a parent object still do. The
 * fixture writes a picture and a style sheet with easily recognised marks into a temporary folder
 * and makes it the current folder, which is state of the whole process. The tests then look for
 * those marks: image sizes through imageSizes(), text colours through the fragments, and direct
 * resource() lookups. One test uses a LocalFileTrap instead, which reports opened files. The last
 * two replace the widget with a parent that answers resource requests itself.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>

#include <memory>

#include "MessageKitTestSupport.h"
#include "views/message_kit/GenericTextDocumentWidget.h"
#include "views/message_kit/TextDocument.h"
#include "views/message_kit/TextDocumentBuilder.h"
#include "views/message_kit/TextMessageTextExtractor.h"
#include "support/LocalFileTrap.h"

using text_message_view_kit::TextDocument;
using text_message_view_kit::TextDocumentBuilder;

namespace hostile_document_test {

// Other users' HTML and Markdown name local files, relative paths and endless devices as images
// and style sheets. The documents must come out at once and must not show any of those files.
class HostileDocumentTest : public message_kit_test::MessageKitEngineTest {
 protected:
  // The base class goes first here and last in TearDown. The ASSERTs stop a test whose bait files
  // could not be written, since it would otherwise pass without having tested anything.
  void SetUp() override {
    MessageKitEngineTest::SetUp();
    ASSERT_TRUE(m_files.isValid());
    // The size is the mark that the tests look for: a line showing this picture would be at least
    // 300 wide and 200 high, so smaller measurements mean that it was not loaded.
    QImage secret(300, 200, QImage::Format_RGB32);
    secret.fill(Qt::green);
    ASSERT_TRUE(secret.save(m_files.filePath("secret.png")));
    QFile css(m_files.filePath("evil.css"));
    ASSERT_TRUE(css.open(QIODevice::WriteOnly));
    // The colour is the mark here: if this sheet were applied, fragments would carry #00ff00 as
    // their foreground, which the first test searches for.
    css.write("p, body { color: #00ff00; font-size: 40pt }");
    css.close();
    // Must be read before setCurrent() below, or TearDown would put the process back into the
    // temporary folder.
    m_oldCurrent = QDir::currentPath();
    // Relative addresses would resolve against the current folder.
    QDir::setCurrent(m_files.path());
  }
  void TearDown() override {
    // Leaves the temporary folder before m_files, destroyed with the fixture, deletes it; later
    // tests in the process would otherwise start in a folder that is gone.
    QDir::setCurrent(m_oldCurrent);
    MessageKitEngineTest::TearDown();
  }

  QString path(const QString& name) const { return m_files.filePath(name); }

  // Every image object of the document as the layout sized it.
  static QList<QSizeF> imageSizes(QTextDocument* document) {
    // An entry holds the natural width and the height of the first line of the object's block, so
    // text beside an image counts too, and several images in one paragraph give equal entries.
    QList<QSizeF> sizes;
    document->setTextWidth(600);
    for (int nth = 0;; ++nth) {
      // Objects are numbered from 0; a negative position means there is no nth object and ends the
      // loop, so a document without objects gives an empty list.
      const int position = message_kit_test::positionOfObject(document, nth);
      if (position < 0) break;
      QTextCursor cursor(document);
      cursor.setPosition(position + 1);
      document->documentLayout()->blockBoundingRect(cursor.block());  // lays the block out
      const QTextLine line = cursor.block().layout()->lineAt(0);
      sizes.append(QSizeF(line.naturalTextWidth(), line.height()));
    }
    return sizes;
  }

  QTemporaryDir m_files;
  QString m_oldCurrent;
  QWidget m_widget;
};

TEST_F(HostileDocumentTest, LocalImagesAndStyleSheetsAreNeverRead) {
  const QString html =
      "<html><head><link rel='stylesheet' href='/dev/zero'>"
      "<link rel='stylesheet' href='file://" +
      path("evil.css") +
      "'>"
      "<link rel='stylesheet' href='evil.css'>"
      "<style>@import url('/dev/zero'); @import url('" +
      path("evil.css") +
      "');</style></head>"
      "<body><p>one <img src='file://" +
      path("secret.png") +
      "'> two "
      "<img src='" +
      path("secret.png") +
      "'> three <img src='secret.png'> four "
      "<img src='/dev/zero'></p></body></html>";
  // Markdown destinations cannot hold the spaces of the temporary folder's name.
  const QString encoded = QString(path("secret.png")).replace(' ', "%20");
  // Names four images like the HTML above, so both rounds of the loop can expect the same count.
  const QString markdown =
      "one ![a](" + encoded + ") two ![b](secret.png) three ![c](file://" + encoded + ") ![d](/dev/zero)";
  for (const auto& [markup, text] :
       {std::pair{TextMarkupType::TextHtml, html}, std::pair{TextMarkupType::TextMarkdown, markdown}}) {
    TextDocument* document = TextDocumentBuilder(engine(), nullptr, &m_widget)
                                 .createMessageBodyTextDocument(message_kit_test::message(text, markup));
    const QList<QSizeF> sizes = imageSizes(document);
    // A refused image still keeps its place in the document. Without this count, an empty list
    // would let the size checks below pass unnoticed.
    EXPECT_EQ(sizes.size(), 4);
    for (const QSizeF& size : sizes) {
      EXPECT_LT(size.width(), 300) << "a local image was shown";
      EXPECT_LT(size.height(), 200) << "a local image was shown";
    }
    for (const QString& name :
         {QString("file://" + path("secret.png")), path("secret.png"), QString("secret.png"), QString("/dev/zero")}) {
      // Asks the document directly, so a file that was loaded but not laid out is found as well.
      EXPECT_FALSE(document->resource(QTextDocument::ImageResource, QUrl(name)).isValid()) << name.toStdString();
    }
    // Style sheets leave no object behind, so their effect is sought in the character format of
    // each fragment of each block.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        EXPECT_NE(it.fragment().charFormat().foreground().color(), QColor(0x00ff00)) << "a local style sheet applied";
      }
    }
  }
}

// The counterpart of the test above: refusing files must not refuse images that travel inside the
// message.
TEST_F(HostileDocumentTest, InlineImagesAndOwnResourcesStillLoad) {
  const QString small = message_kit_test::pngDataUrl(QSize(40, 30), Qt::blue);
  TextDocument* document = TextDocumentBuilder(engine(), nullptr, &m_widget)
                               .createMessageBodyTextDocument(
                                   message_kit_test::message("<img src='" + small + "'>", TextMarkupType::TextHtml));
  const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(small));
  ASSERT_TRUE(resource.isValid());
  EXPECT_EQ(resource.value<QImage>().size(), QSize(40, 30));
  // The image is alone in its paragraph, so the line has the image's own size. value(0) gives an
  // invalid size for an empty list, so a missing image fails the comparison instead of reading
  // past the end.
  EXPECT_EQ(imageSizes(document).value(0).toSize(), QSize(40, 30));

  // Non-images and overlong inline data give nothing.
  TextDocument plain;
  EXPECT_FALSE(plain.resource(QTextDocument::ImageResource, QUrl("data:text/plain,hello")).isValid());
  EXPECT_FALSE(plain.resource(QTextDocument::StyleSheetResource, QUrl("data:text/css,p{color:red}")).isValid());
  // The payload alone has MaxDataUrlLength characters, so the 22 characters of the prefix take the
  // whole URL past the limit.
  const QString huge = "data:image/png;base64," + QString(TextDocument::MaxDataUrlLength, 'A');
  EXPECT_FALSE(plain.resource(QTextDocument::ImageResource, QUrl(huge)).isValid());
}

TEST_F(HostileDocumentTest, AnImageClaimingHugeDimensionsIsRefusedAndTheMessageStillShows) {
  // A valid PNG header of 60,000 x 60,000 pixels (14 GB decoded) with almost no data.
  const QString bomb =
      "data:image/png;base64,"
      "iVBORw0KGgoAAAANSUhEUgAA6mAAAOpgCAYAAACA0nVCAAAADElEQVR4nGNgoAwAAABAAAG3NHzvAAAAAElFTkSuQmCC";
  // Has no parent, so the answer comes from the document alone, without a builder or widget
  // involved.
  TextDocument document;
  EXPECT_FALSE(document.resource(QTextDocument::ImageResource, QUrl(bomb)).isValid());
  QWidget host;
  TextDocument* shown = TextDocumentBuilder(engine(), nullptr, &host)
                            .createMessageBodyTextDocument(message_kit_test::message(
                                "<p>before <img src='" + bomb + "'> after</p>", TextMarkupType::TextHtml));
  const QList<QSizeF> sizes = imageSizes(shown);
  // An ASSERT because first() below needs a non-empty list.
  ASSERT_EQ(sizes.size(), 1);
  EXPECT_LE(sizes.first().width(), 16);
  QImage canvas(600, 200, QImage::Format_ARGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  // The canvas is not examined: the point is that drawing a document with a refused image returns.
  shown->drawContents(&painter);
}

// Covers the documents that the widget fills through setHtml() and setMarkdown(), which do not
// pass through TextDocumentBuilder here. The relative name would find the picture, since SetUp
// made its folder the current one.
TEST_F(HostileDocumentTest, TheWidgetsOwnDocumentsReadNoFilesEither) {
  text_message_view_kit::GenericTextDocumentWidget widget;
  widget.setHtml("<p><img src='" + path("secret.png") + "'> <img src='secret.png'></p>");
  widget.document()->setTextWidth(600);
  for (const QSizeF& size : imageSizes(widget.document())) EXPECT_LT(size.width(), 300);
  widget.setMarkdown("![a](secret.png)");
  for (const QSizeF& size : imageSizes(widget.document())) EXPECT_LT(size.width(), 300);
}

// The markup of the attacks on the client: CSS and table backgrounds, images and style sheets that
// name a regular file and a FIFO. The history's documents, with and without a view behind them,
// the document widget and copying a message's text open neither, parsing, laying out or drawing.
TEST_F(HostileDocumentTest, BackgroundsImagesAndStyleSheetsNamingLocalFilesOpenNothing) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  // Lays the document out and paints it onto a canvas that is thrown away, so that a file opened
  // as late as painting is noticed too.
  const auto drawn = [](QTextDocument* document) {
    document->setTextWidth(600);
    QImage canvas(600, 400, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    document->drawContents(&painter);
  };
  for (const auto& [markup, text] : {std::pair{TextMarkupType::TextHtml, trap.html()},
                                     std::pair{TextMarkupType::TextMarkdown, trap.markdown()}}) {
    SCOPED_TRACE(TextMarkupType(markup).name().toStdString());
    const TextMessage hostile = message_kit_test::message(text, markup);
    std::unique_ptr<TextDocument> shown(
        TextDocumentBuilder(engine(), nullptr, &m_widget).createMessageBodyTextDocument(hostile));
    // The trap is checked after each stage, not once at the end, so the label of a failure tells
    // which stage opened a file.
    drawn(shown.get());
    EXPECT_EQ(trap.check(), QStringList()) << "history";
    // Built with the engine alone, without a widget: this is the case with no view behind the
    // document.
    std::unique_ptr<TextDocument> full(TextDocumentBuilder(engine()).createFullMessageTextDocument(hostile));
    drawn(full.get());
    EXPECT_EQ(trap.check(), QStringList()) << "text only";
    const QString copied = text_message_view_kit::TextMessageTextExtractor(engine()).extractOverallText(hostile, 0, -1);
    EXPECT_EQ(trap.check(), QStringList()) << "copy";
    // Makes sure that the extractor really went through the markup; an empty result would also
    // have opened nothing.
    EXPECT_TRUE(copied.contains(QStringLiteral("cell")));
  }
  text_message_view_kit::GenericTextDocumentWidget widget;
  widget.resize(600, 400);
  widget.setHtml(trap.html());
  // grab() paints the widget into a pixmap without showing it, which brings about layout and
  // drawing.
  widget.grab();
  widget.setMarkdown(trap.markdown());
  widget.grab();
  EXPECT_EQ(trap.check(), QStringList()) << "document widget";
}

// A parent that fetches images itself (the message widget's web route) is asked first.
class ImageFetchingParent : public QObject {
  Q_OBJECT

 public:
  // QTextDocument looks up loadResource(int,QUrl) on its parent by name through the meta-object,
  // so Q_INVOKABLE and the exact signature matter.
  Q_INVOKABLE QVariant loadResource(int type, const QUrl& name) {
    // Recorded before the decision below, so requests answered with nothing are counted too.
    asked.append(name);
    if (type == QTextDocument::ImageResource && name.scheme() == "https" && fetched) {
      QImage image(12, 10, QImage::Format_ARGB32);
      image.fill(Qt::yellow);
      return image;
    }
    // An invalid QVariant means that the parent has nothing for this name.
    return QVariant();
  }
  QList<QUrl> asked;
  bool fetched = true;
};

TEST_F(HostileDocumentTest, TheParentIsAskedFirst) {
  ImageFetchingParent parent;
  // Owned by the parent on the stack, which deletes it when the test ends.
  auto* document = new TextDocument(&parent);
  EXPECT_EQ(document->resource(QTextDocument::ImageResource, QUrl("https://img.example/a.png")).value<QImage>().size(),
            QSize(12, 10));
  // The parent declines this one, and the document must not fall back to reading the file itself.
  EXPECT_FALSE(document->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(path("secret.png"))).isValid());
  // One request for each of the two lookups: the local address reaches the parent as well, even
  // though it ends in nothing.
  EXPECT_EQ(parent.asked.size(), 2);
}

// The document keeps what it could not read of its own ("data:" URLs, the program's resources) so
// that layout does not decode it again, but never what the parent had not fetched yet.
TEST_F(HostileDocumentTest, AnImageTheParentFetchesLaterIsShownOnceFetched) {
  ImageFetchingParent parent;
  // The first lookup misses and the second, after the switch, must give the 12 by 10 image; a
  // remembered miss would make the second one fail.
  parent.fetched = false;
  auto* document = new TextDocument(&parent);
  const QUrl web("https://img.example/late.png");
  EXPECT_FALSE(document->resource(QTextDocument::ImageResource, web).isValid());
  parent.fetched = true;
  EXPECT_EQ(document->resource(QTextDocument::ImageResource, web).value<QImage>().size(), QSize(12, 10));
  const QUrl broken("data:image/png;base64,AAAA");
  // Repeated so that lookups after the first failure are covered too: they must stay invalid,
  // whether decoded again or remembered.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(document->resource(QTextDocument::ImageResource, broken).isValid());
}

}  // namespace hostile_document_test

#include "HostileDocumentTest.moc"
