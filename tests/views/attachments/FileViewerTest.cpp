// The file viewer: choosing a viewer for a file, the image viewer's zoom, rotation, flips, panning
// and saving on real images, and the media viewer around the player.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPaintEngine>
#include <QPointer>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <cmath>
#include <functional>
#include <iostream>

#include "core/internationalization/Tr.h"
#include "core/safe_picture/SafePicture.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "support/DisplayLanguage.h"
#include "support/HostilePictures.h"
#include "support/LogCapture.h"
#include "support/LongestTurn.h"
#include "support/Screenshot.h"
#include "views/file_viewer/FileViewer.h"
#include "views/file_viewer/impl/ImageDisplay.h"
#include "views/file_viewer/impl/ImageViewer.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"

namespace file_viewer_test {

using file_viewer_impl::ImageDisplayAreaWidget;
using file_viewer_impl::ImageTransformProperties;
using file_viewer_impl::ImageViewer;
using file_viewer_impl::ImageViewerActions;
using file_viewer_impl::SvgDrawingAside;
using file_viewer_impl::SvgImageDisplayWidget;

// Four quadrants of distinct colours, so that rotations and flips show where each corner went.
QImage quadrantImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixelColor(x, y, y < height / 2 ? (x < width / 2 ? Qt::red : Qt::green)
                                               : (x < width / 2 ? Qt::blue : Qt::yellow));
  return image;
}

QByteArray fileViewerWavBytes() {
  const int rate = 48000;
  QByteArray samples(rate * 2, '\0');
  QByteArray bytes;
  auto put32 = [&](quint32 value) { bytes.append(reinterpret_cast<const char*>(&value), 4); };
  auto put16 = [&](quint16 value) { bytes.append(reinterpret_cast<const char*>(&value), 2); };
  bytes.append("RIFF");
  put32(quint32(36 + samples.size()));
  bytes.append("WAVEfmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  bytes.append("data");
  put32(quint32(samples.size()));
  return bytes + samples;
}

// The colour of the viewer's display at a point of the display widget, through a grab.
QColor shownColourAt(ImageViewer* viewer, const QPointF& relative) {
  QWidget* display = viewer->displayArea()->imageDisplayWidget();
  const QImage picture = display->grab().toImage();
  return picture.pixelColor(int(relative.x() * (picture.width() - 1)), int(relative.y() * (picture.height() - 1)));
}

// The same 400 × 300 canvas: an ordinary drawing of a few shapes, and one polyline of 200 points
// stroked a billion pixels wide with round ends (1.5 KB), which Qt's raster engine took a tenth
// of a second and more to draw at any zoom above 100 %.
QByteArray ordinarySvg() {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='300'>"
         "<rect x='20' y='20' width='160' height='100' fill='#30a060'/>"
         "<circle cx='300' cy='200' r='70' fill='#2040c0'/>"
         "<polyline fill='none' stroke='#c02020' stroke-width='3' stroke-linecap='round' "
         "points='10,290 120,150 200,280 390,10'/></svg>";
}

QByteArray svgOfWideRoundStroke() {
  QByteArray points;
  for (int i = 0; i < 200; ++i) points += QByteArray::number(i * 2) + ',' + QByteArray::number(i % 2 * 100) + ' ';
  return "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='300'>"
         "<polyline fill='none' stroke='#c02020' stroke-linecap='round' stroke-width='1e9' points='" +
         points + "'/></svg>";
}

// The SVG's display in the viewer.
SvgImageDisplayWidget* svgDisplayOf(ImageViewer* viewer) {
  return static_cast<SvgImageDisplayWidget*>(viewer->displayArea()->imageDisplayWidget());
}

// The SVG drawn straight by the renderer onto a part of a widget of the display's size, as the
// display drew it at every paint before.
QImage drawnByTheRenderer(const QString& path, SvgImageDisplayWidget* display, QRect part = QRect()) {
  if (part.isNull()) part = display->rect();
  const SafePicture svg = SafePicture::fromFile(path);
  QImage image(part.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const QTransform transform = display->imageTransform();
  painter.setTransform(transform * QTransform::fromTranslate(-part.x(), -part.y()));
  svg.drawSvg(&painter, transform.inverted().mapRect(QRectF(display->rect())));
  painter.end();
  return image;
}

// What a widget gives the paint engine when it paints: shapes (outlines and strokes, which Qt's
// renderer draws an SVG with) apart from rectangles and images.
class PaintedThings : public QPaintDevice {
 public:
  explicit PaintedThings(const QSize& size) : m_size(size) {}

  int shapes() const { return m_engine.shapes; }
  int images() const { return m_engine.images; }
  QPaintEngine* paintEngine() const override { return &m_engine; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return m_size.width();
      case PdmHeight: return m_size.height();
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
      default: return 96;
    }
  }

 private:
  struct Engine : QPaintEngine {
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawPath(const QPainterPath&) override { ++shapes; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++shapes; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++shapes; }
    void drawLines(const QLineF*, int) override { ++shapes; }
    void drawLines(const QLine*, int) override { ++shapes; }
    void drawEllipse(const QRectF&) override { ++shapes; }
    void drawPoints(const QPointF*, int) override { ++shapes; }
    void drawTextItem(const QPointF&, const QTextItem&) override { ++shapes; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++images; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++images; }
    Type type() const override { return QPaintEngine::User; }
    int shapes = 0;
    int images = 0;
  };

  QSize m_size;
  mutable Engine m_engine;
};

TEST(ImageTransformPropertiesTest, ZoomStepsRotationAndFlips) {
  struct Step {
    double from;
    void (ImageTransformProperties::*operation)();
    double to;
    int emits;
  };
  const Step steps[] = {{1.1, &ImageTransformProperties::zoomIn, 1.25, 1},
                        {1.1, &ImageTransformProperties::zoomOut, 1.0, 1},
                        {0.3, &ImageTransformProperties::zoomIn, 0.5, 1},
                        {10, &ImageTransformProperties::zoomIn, 10, 0},
                        {0.1, &ImageTransformProperties::zoomOut, 0.1, 0},
                        {1.0, &ImageTransformProperties::resetZoom, 1.0, 0}};
  for (const Step& step : steps) {
    ImageTransformProperties properties(nullptr);
    properties.setZoomScale(step.from);
    QSignalSpy changed(&properties, &ImageTransformProperties::changed);
    (properties.*step.operation)();
    EXPECT_DOUBLE_EQ(properties.zoomScale(), step.to) << step.from;
    EXPECT_EQ(changed.count(), step.emits) << step.from;
  }

  ImageTransformProperties properties(nullptr);
  properties.setZoomScale(20);
  EXPECT_DOUBLE_EQ(properties.zoomScale(), 10);
  properties.setZoomScale(0.01);
  EXPECT_DOUBLE_EQ(properties.zoomScale(), 0.1);
  // Fit mode: a reset at the same zoom still ends it, with one signal; zoomIn at the top keeps it.
  properties.setZoomScale(1.0, false);
  EXPECT_TRUE(properties.isAutoScalingEnabled());
  QSignalSpy changed(&properties, &ImageTransformProperties::changed);
  properties.resetZoom();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_FALSE(properties.isAutoScalingEnabled());
  properties.setZoomScale(10, false);
  properties.zoomIn();
  EXPECT_TRUE(properties.isAutoScalingEnabled());

  properties.rotateRight();
  EXPECT_EQ(properties.rotationAngle(), 270);
  properties.rotateLeft();
  EXPECT_EQ(properties.rotationAngle(), 0);
  changed.clear();
  properties.flipHorizontally();
  properties.flipHorizontally();
  EXPECT_EQ(changed.count(), 2);
  EXPECT_FALSE(properties.isFlippedHorizontally());
}

class FileViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_sound.addDevice(PlatformAudioDirection::Output, "speaker", "Speaker");
    MediaPlayer::setAudioBackend(&m_sound);
  }
  void TearDown() override { MediaPlayer::setAudioBackend(nullptr); }

  QString write(const QString& name, const QByteArray& bytes) {
    QFile file(m_dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  QString writeImage(const QString& name, const QImage& image, const char* format) {
    EXPECT_TRUE(image.save(m_dir.filePath(name), format));
    return m_dir.filePath(name);
  }
  // A viewer shown at a fixed size, after its first fit.
  std::unique_ptr<FileViewer> shown(FileViewer* viewer) {
    std::unique_ptr<FileViewer> owned(viewer);
    owned->resize(500, 400);
    owned->show();
    QCoreApplication::processEvents();
    return owned;
  }

  QTemporaryDir m_dir;
  VirtualAudioBackend m_sound;
};

TEST_F(FileViewerTest, TheViewerIsChosenByWhatTheFileIs) {
  const QString svg = write("drawing.txt", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>"
                                           "<rect width='100' height='50' fill='red'/></svg>");
  const QString png = writeImage("PHOTO.PNG", quadrantImage(40, 20), "PNG");
  QDir(m_dir.path()).mkdir("folder.png");
  const QString text = write("notes.txt", "plain text");
  const QString wav = write("TONE.WAV", fileViewerWavBytes());
  const QString brokenVideo = write("broken.mp4", QByteArray(2048, 'x'));
  struct Case {
    QString path;
    bool viewer;
    FileViewerMediaType::Value type;
  };
  const Case cases[] = {{svg, true, FileViewerMediaType::Image},
                        {png, true, FileViewerMediaType::Image},
                        {m_dir.filePath("folder.png"), false, FileViewerMediaType::Document},
                        {text, false, FileViewerMediaType::Document},
                        {m_dir.filePath("missing.png"), false, FileViewerMediaType::Document},
                        {wav, true, FileViewerMediaType::Audio},
                        {brokenVideo, true, FileViewerMediaType::Video}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.path.toStdString());
    std::unique_ptr<FileViewer> viewer(FileViewer::createInstance(test.path, nullptr));
    ASSERT_EQ(viewer != nullptr, test.viewer);
    if (!viewer) continue;
    EXPECT_EQ(viewer->mediaType(), FileViewerMediaType(test.type));
    EXPECT_EQ(viewer->windowTitle(), test.path);
  }
  EXPECT_EQ(FileViewerMediaType(FileViewerMediaType::Audio).name(), "Audio");

  std::unique_ptr<FileViewer> memory(FileViewer::createInstance(quadrantImage(10, 10), "Picture", nullptr));
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(memory->windowTitle(), "Picture");
  EXPECT_EQ(memory->mediaType(), FileViewerMediaType(FileViewerMediaType::Image));
}

// The tool bar button of an action of the viewer; null when the bar has none.
MButton* toolBarButtonOf(ImageViewer* viewer, QAction* action) {
  for (MButton* button : viewer->toolBar()->findChildren<MButton*>())
    if (button->action() == action) return button;
  return nullptr;
}

// The save dialog that a click on the viewer's save button opened, or null.
QFileDialog* saveDialogOpenedBy(ImageViewer* viewer) {
  MButton* save = toolBarButtonOf(viewer, viewer->actions()->saveAction());
  if (!save) return nullptr;
  QTest::mouseClick(save, Qt::LeftButton);
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

// The dialog behind the save button: the name and folder it proposes, that it saves, and that a
// viewer closed while it is open has nothing saved.
TEST_F(FileViewerTest, TheSaveButtonProposesANameAndSavesOnlyWhileTheViewerLives) {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // Other tests of the program meet a home without a pictures folder: the one made here goes.
  struct MadeFolder {
    QString path;
    ~MadeFolder() {
      if (!path.isEmpty()) QDir(path).removeRecursively();
    }
  } made{QFileInfo::exists(pictures) ? QString() : pictures};
  ASSERT_TRUE(QDir().mkpath(pictures));
  auto memory = shown(FileViewer::createInstance(quadrantImage(40, 20), "Picture", nullptr));
  auto* memoryViewer = static_cast<ImageViewer*>(memory.get());
  MButton* showInFolder = toolBarButtonOf(memoryViewer, memoryViewer->actions()->showInFolderAction());
  ASSERT_NE(showInFolder, nullptr);
  EXPECT_FALSE(showInFolder->isVisible()) << "an image in memory lies in no folder";

  QFileDialog* dialog = saveDialogOpenedBy(memoryViewer);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(pictures).canonicalPath());
  ASSERT_EQ(dialog->selectedFiles().size(), 1);
  EXPECT_EQ(QFileInfo(dialog->selectedFiles().first()).fileName(), "image.png");
  const QString asJpeg = m_dir.filePath("chosen.jpg");
  dialog->selectFile(asJpeg);
  QPointer<QFileDialog> finished(dialog);
  static_cast<QDialog*>(dialog)->accept();
  QFile saved(asJpeg);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().startsWith("\x89PNG"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return finished.isNull(); }, 5000)) << "a finished dialog goes";

  const QString jpeg = writeImage("photo.jpg", quadrantImage(64, 64), "JPEG");
  auto file = shown(FileViewer::createInstance(jpeg, nullptr));
  auto* fileViewer = static_cast<ImageViewer*>(file.get());
  EXPECT_TRUE(toolBarButtonOf(fileViewer, fileViewer->actions()->showInFolderAction())->isVisible());
  dialog = saveDialogOpenedBy(fileViewer);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(m_dir.path()).canonicalPath());
  ASSERT_EQ(dialog->selectedFiles().size(), 1);
  EXPECT_EQ(QFileInfo(dialog->selectedFiles().first()).fileName(), "photo.jpg");
  // The viewer goes while its dialog is open; accepting afterwards writes nothing.
  const QString late = m_dir.filePath("late.jpg");
  dialog->selectFile(late);
  finished = dialog;
  file.reset();
  ASSERT_FALSE(finished.isNull()) << "the dialog has no parent and outlives the viewer";
  static_cast<QDialog*>(dialog)->accept();
  EXPECT_FALSE(QFile::exists(late));
  EXPECT_TRUE(QTest::qWaitFor([&] { return finished.isNull(); }, 5000));
}

// A sound opened in the viewer plays by itself, as a user who opens it expects.
TEST_F(FileViewerTest, ASoundOpenedInTheViewerPlaysByItself) {
  auto owned = shown(FileViewer::createInstance(write("tone.wav", fileViewerWavBytes()), nullptr));
  auto* viewer = dynamic_cast<file_viewer_impl::MediaViewer*>(owned.get());
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return viewer->player()->state() == MediaPlayer::Playing; }, 5000));
}

// A picture the decoders refuse must not leave an empty black area: the viewer says why.
TEST_F(FileViewerTest, APictureThatCannotBeShownIsToldInWords) {
  const struct {
    const char* name;
    QByteArray bytes;
    QString reason;
  } cases[] = {
      {"huge.png", hostile_pictures::pngClaiming({100000, 100000}),
       "This picture cannot be shown: it is too large (100000 × 100000 pixels)."},
      {"big.png", hostile_pictures::pngClaiming({60000, 60000}),
       "This picture cannot be shown: it is too large (60000 × 60000 pixels)."},
      {"broken.png", QByteArray("not a picture at all"),
       "This picture cannot be shown: the file is damaged or not a picture."},
      // A sound header fine, then no pixels: the decoder fails further in.
      {"cut.png", hostile_pictures::pngClaiming({64, 64}).left(45),
       "This picture cannot be shown: the file is damaged or not a picture."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto owned = shown(FileViewer::createInstance(write(c.name, c.bytes), nullptr));
    auto* viewer = dynamic_cast<ImageViewer*>(owned.get());
    ASSERT_NE(viewer, nullptr);
    QLabel* problem = viewer->problemLabel();
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->text(), c.reason);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_FALSE(viewer->displayArea()->isVisible());
    EXPECT_GT(problem->height(), 200) << "the message takes the place of the picture";
    // Nothing to zoom or turn; the file itself may still be saved or shown in its folder.
    EXPECT_FALSE(viewer->actions()->zoomInAction()->isEnabled());
    EXPECT_FALSE(viewer->actions()->rotateLeftAction()->isEnabled());
    EXPECT_FALSE(viewer->actions()->fitAction()->isEnabled());
    EXPECT_FALSE(viewer->actions()->fitAction()->isChecked());
    EXPECT_FALSE(viewer->toolBar()->resetZoomButton()->isEnabled());
    EXPECT_TRUE(viewer->actions()->saveAction()->isEnabled());
    EXPECT_TRUE(viewer->actions()->showInFolderAction()->isEnabled());
    if (QByteArray(c.name) == "huge.png") writeScreenshot(owned.get(), "image_viewer_picture_too_large");
  }
  auto fine = shown(FileViewer::createInstance(writeImage("fine.png", quadrantImage(40, 20), "PNG"), nullptr));
  EXPECT_EQ(static_cast<ImageViewer*>(fine.get())->problemLabel(), nullptr);
  EXPECT_TRUE(static_cast<ImageViewer*>(fine.get())->displayArea()->isVisible());
}

TEST(PictureProblemTextTest, EveryDisplayLanguageSaysWhyAndGivesTheSize) {
  using Problem = ImageUtil::PictureProblem;
  const Tr::LanguageId shownBefore = Tr::displayLanguage();
  QSet<QString> tooLargeTexts;
  QSet<QString> unreadableTexts;
  for (Tr::LanguageId language : Tr::allLanguageIds()) {
    Tr::setDisplayLanguage(language);
    const QString tooLarge = FileViewer::pictureProblemText(Problem::TooLarge, {100000, 60000});
    EXPECT_TRUE(tooLarge.contains("100000 × 60000")) << tooLarge.toStdString();
    tooLargeTexts.insert(tooLarge);
    unreadableTexts.insert(FileViewer::pictureProblemText(Problem::Unreadable, QSize()));
    EXPECT_TRUE(FileViewer::pictureProblemText(Problem::None, {1, 1}).isNull());
  }
  Tr::setDisplayLanguage(Tr::German);
  EXPECT_EQ(FileViewer::pictureProblemText(Problem::TooLarge, {100000, 100000}),
            "Dieses Bild kann nicht angezeigt werden: Es ist zu groß (100000 × 100000 Pixel).");
  Tr::setDisplayLanguage(shownBefore);
  EXPECT_EQ(tooLargeTexts.size(), 10);
  EXPECT_EQ(unreadableTexts.size(), 10);
}

// The tool bar's texts are German, English, Russian or Turkish (the German ones as the viewer's own
// table gives them); the other languages show the English tool tips.
TEST_F(FileViewerTest, TheImageViewersToolTipsInFourLanguagesAndEnglishForTheRest) {
  struct Case {
    Tr::LanguageId language;
    const char* showInFolder;
    const char* fit;
  };
  const Case cases[] = {
      {Tr::German, "Im Explorer anzeigen", "Bild an den Anzeigebereich anpassen"},
      {Tr::English, "Show in folder", "Fit image to display area"},
      {Tr::Spanish, "Show in folder", "Fit image to display area"},
      {Tr::French, "Show in folder", "Fit image to display area"},
      {Tr::Hungarian, "Show in folder", "Fit image to display area"},
      {Tr::Romanian, "Show in folder", "Fit image to display area"},
      {Tr::Russian, "Показать в папке", "Вписать изображение в область просмотра"},
      {Tr::Turkish, "Klasörde göster", "Görüntüyü görüntüleme alanına sığdır"},
      {Tr::Ukrainian, "Show in folder", "Fit image to display area"},
      {Tr::Chinese, "Show in folder", "Fit image to display area"},
  };
  for (const Case& c : cases) {
    DisplayLanguageGuard guard(c.language);
    ImageTransformProperties properties(nullptr);
    const ImageViewerActions actions(&properties, nullptr);
    EXPECT_EQ(actions.showInFolderAction()->toolTip(), QString::fromUtf8(c.showInFolder)) << int(c.language);
    EXPECT_EQ(actions.fitAction()->toolTip(), QString::fromUtf8(c.fit)) << int(c.language);
  }
}

TEST_F(FileViewerTest, TheImageViewerFitsZoomsAtAPointRotatesFlipsAndPans) {
  auto owned = shown(FileViewer::createInstance(quadrantImage(400, 200), "Quadrants", nullptr));
  auto* viewer = static_cast<ImageViewer*>(owned.get());
  ImageTransformProperties* properties = viewer->properties();
  ImageDisplayAreaWidget* area = viewer->displayArea();
  // The first turn of the event loop fits the image: 400 px into the viewport's width.
  EXPECT_TRUE(QTest::qWaitFor([&] { return properties->isAutoScalingEnabled(); }, 1000));
  EXPECT_TRUE(viewer->actions()->fitAction()->isChecked());
  EXPECT_NEAR(properties->zoomScale(), area->viewport()->width() / 400.0, 0.01);
  EXPECT_EQ(viewer->toolBar()->resetZoomButton()->text(), QString::number(qRound(properties->zoomScale() * 100)) + "%");
  EXPECT_FALSE(viewer->actions()->showInFolderAction()->isVisible());
  writeScreenshot(viewer, "image_viewer_fitted");

  // Zooming at a point keeps the image point under it in place (once the image is larger than the
  // viewport: a smaller one stays centred).
  viewer->toolBar()->resetZoomButton()->click();
  EXPECT_FALSE(viewer->actions()->fitAction()->isChecked());
  EXPECT_EQ(viewer->toolBar()->resetZoomButton()->text(), "100%");
  QCoreApplication::processEvents();
  const QPoint point(300, 150);
  QWidget* display = area->imageDisplayWidget();
  auto imagePointUnder = [&](const QPoint& viewportPoint) {
    const QPointF inDisplay = viewportPoint - display->pos();
    return QPointF(inDisplay.x() / properties->zoomScale(), inDisplay.y() / properties->zoomScale());
  };
  area->changeZoomAtPoint(0.5, point);
  QCoreApplication::processEvents();
  const QPointF before = imagePointUnder(point);
  area->changeZoomAtPoint(1.0, point);
  EXPECT_DOUBLE_EQ(properties->zoomScale(), 2.5);
  const QPointF after = imagePointUnder(point);
  EXPECT_NEAR(after.x(), before.x(), 1.0);
  EXPECT_NEAR(after.y(), before.y(), 1.0);
  // A change below half a hundredth does nothing.
  QSignalSpy changed(properties, &ImageTransformProperties::changed);
  area->changeZoomAtPoint(0.004, point);
  EXPECT_EQ(changed.count(), 0);
  writeScreenshot(viewer, "image_viewer_zoomed");

  // Panning with the left button moves the scroll bars against the pointer.
  const int startX = area->horizontalScrollBar()->value();
  QTest::mousePress(area->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
  QMouseEvent move(QEvent::MouseMove, QPointF(150, 200), area->viewport()->mapToGlobal(QPointF(150, 200)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(area->viewport(), &move);
  EXPECT_EQ(area->horizontalScrollBar()->value(), startX + 50);
  QTest::mouseRelease(area->viewport(), Qt::LeftButton, {}, QPoint(150, 200));

  // Rotation swaps the sides; the red top-left quadrant turns to the bottom left (counterclockwise).
  properties->resetZoom();
  viewer->actions()->rotateLeftAction()->trigger();
  EXPECT_EQ(display->size(), QSize(200, 400));
  EXPECT_EQ(shownColourAt(viewer, {0.1, 0.9}), QColor(Qt::red));
  EXPECT_EQ(shownColourAt(viewer, {0.1, 0.1}), QColor(Qt::green));
  viewer->actions()->rotateRightAction()->trigger();
  EXPECT_EQ(display->size(), QSize(400, 200));
  // A horizontal flip puts green on the left, a vertical one then yellow.
  viewer->actions()->flipHorizontallyAction()->trigger();
  EXPECT_EQ(shownColourAt(viewer, {0.1, 0.1}), QColor(Qt::green));
  viewer->actions()->flipVerticallyAction()->trigger();
  EXPECT_EQ(shownColourAt(viewer, {0.1, 0.1}), QColor(Qt::yellow));
  writeScreenshot(viewer, "image_viewer_flipped");

  // The zoom text follows the limits.
  properties->setZoomScale(10);
  EXPECT_EQ(viewer->toolBar()->resetZoomButton()->text(), "1000%");
  properties->setZoomScale(0.1);
  EXPECT_EQ(viewer->toolBar()->resetZoomButton()->text(), "10%");
}

TEST_F(FileViewerTest, TheWheelWithControlZoomsAndWithoutScrolls) {
  auto owned = shown(FileViewer::createInstance(quadrantImage(2000, 2000), "Big", nullptr));
  auto* viewer = static_cast<ImageViewer*>(owned.get());
  ImageDisplayAreaWidget* area = viewer->displayArea();
  viewer->properties()->resetZoom();
  QCoreApplication::processEvents();
  struct Wheel {
    Qt::KeyboardModifiers modifiers;
    double zoom;
  };
  const Wheel wheels[] = {{Qt::ControlModifier, 1.15}, {Qt::ControlModifier | Qt::ShiftModifier, 1.16}, {{}, 1.16}};
  for (const Wheel& wheel : wheels) {
    const int scrolled = area->verticalScrollBar()->value();
    QWheelEvent event(QPointF(100, 100), area->viewport()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, wheel.modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area->viewport(), &event);
    EXPECT_NEAR(viewer->properties()->zoomScale(), wheel.zoom, 1e-9);
    if (!wheel.modifiers) {
      EXPECT_NE(area->verticalScrollBar()->value(), scrolled);
    }
  }
}

// Two fingers on the viewport moving apart or together, as a touch screen reports them; Qt's own
// gesture recogniser turns them into the pinch the area grabbed.
void pinch(QWidget* viewport, QPointingDevice* touchScreen, double fromDistance, double toDistance) {
  const QPoint centre = viewport->rect().center();
  const auto at = [&](double distance, int side) { return centre + QPoint(int(side * distance / 2), 0); };
  QTest::touchEvent(viewport, touchScreen).press(0, at(fromDistance, -1), viewport).press(1, at(fromDistance, 1), viewport);
  // The recogniser starts at the first move and takes no step above twice or below a tenth of the
  // one before, as fingers never jump.
  QTest::touchEvent(viewport, touchScreen).move(0, at(fromDistance, -1), viewport).move(1, at(fromDistance, 1), viewport);
  const int steps = int(std::ceil(std::abs(std::log(toDistance / fromDistance)) / std::log(1.4)));
  for (int step = 1; step <= steps; ++step) {
    const double distance = fromDistance * std::pow(toDistance / fromDistance, double(step) / steps);
    QTest::touchEvent(viewport, touchScreen).move(0, at(distance, -1), viewport).move(1, at(distance, 1), viewport);
  }
  QTest::touchEvent(viewport, touchScreen).release(0, at(toDistance, -1), viewport).release(1, at(toDistance, 1), viewport);
  QCoreApplication::processEvents();
}

TEST_F(FileViewerTest, APinchZoomsWithinTheLimitsCountedFromTheZoomAtItsStart) {
  std::unique_ptr<QPointingDevice> touchScreen{QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen)};
  auto owned = shown(FileViewer::createInstance(quadrantImage(2000, 2000), "Big", nullptr));
  auto* viewer = static_cast<ImageViewer*>(owned.get());
  ImageTransformProperties* properties = viewer->properties();
  QWidget* viewport = viewer->displayArea()->viewport();
  properties->resetZoom();
  QCoreApplication::processEvents();
  ASSERT_FALSE(properties->isAutoScalingEnabled());

  // Fingers twice as far apart: twice the zoom, a manual one.
  pinch(viewport, touchScreen.get(), 60, 120);
  EXPECT_NEAR(properties->zoomScale(), 2.0, 0.02);
  EXPECT_FALSE(properties->isAutoScalingEnabled());
  // Far beyond the limits either way: the zoom stops at them.
  pinch(viewport, touchScreen.get(), 10, 200);
  EXPECT_DOUBLE_EQ(properties->zoomScale(), ImageTransformProperties::maxZoomScale());
  pinch(viewport, touchScreen.get(), 200, 2);
  EXPECT_DOUBLE_EQ(properties->zoomScale(), ImageTransformProperties::minZoomScale());
}

TEST_F(FileViewerTest, SaveAsWritesTheImageAndNeverDestroysTheSource) {
  // In memory: PNG whatever the suffix.
  std::unique_ptr<FileViewer> memory(FileViewer::createInstance(quadrantImage(40, 20), "Picture", nullptr));
  auto* memoryViewer = static_cast<ImageViewer*>(memory.get());
  const QString asJpeg = m_dir.filePath("saved.jpg");
  memoryViewer->saveImageToFile(asJpeg);
  QFile saved(asJpeg);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().startsWith("\x89PNG"));
  EXPECT_EQ(QImage(asJpeg).pixelColor(35, 15), QColor(Qt::yellow));

  // A file: a byte-identical copy, replacing what was at the target.
  const QString jpeg = writeImage("photo.jpg", quadrantImage(64, 64), "JPEG");
  std::unique_ptr<FileViewer> file(FileViewer::createInstance(jpeg, nullptr));
  auto* fileViewer = static_cast<ImageViewer*>(file.get());
  EXPECT_TRUE(fileViewer->actions()->showInFolderAction()->isVisible());
  const QString target = write("copy.png", "old content");
  fileViewer->saveImageToFile(target);
  QFile source(jpeg);
  QFile copy(target);
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), source.readAll());

  // Over itself: the file survives.
  const qint64 size = QFileInfo(jpeg).size();
  fileViewer->saveImageToFile(jpeg);
  EXPECT_EQ(QFileInfo(jpeg).size(), size);

  // The source gone: nothing is written, the reason is logged.
  ASSERT_TRUE(QFile::remove(jpeg));
  LogCapture log;
  fileViewer->saveImageToFile(m_dir.filePath("never.jpg"));
  EXPECT_FALSE(QFile::exists(m_dir.filePath("never.jpg")));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "does not exist."));
  // An empty target is a failure, logged.
  memoryViewer->saveImageToFile(QString());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Failed to save image to file:"));
}

TEST_F(FileViewerTest, AnSvgImageStaysSharpAndReportsItsSize) {
  const QString svg = write("shape.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>"
                                         "<rect width='50' height='50' fill='blue'/></svg>");
  auto owned = shown(FileViewer::createInstance(svg, nullptr));
  auto* viewer = static_cast<ImageViewer*>(owned.get());
  viewer->properties()->setZoomScale(2.0);
  SvgImageDisplayWidget* display = svgDisplayOf(viewer);
  EXPECT_EQ(display->size(), QSize(200, 100));
  ASSERT_TRUE(QTest::qWaitFor([&] { return display->isDrawingShown(); }, 10'000));
  EXPECT_EQ(shownColourAt(viewer, {0.1, 0.5}), QColor(Qt::blue));
  EXPECT_EQ(shownColourAt(viewer, {0.9, 0.5}), QColor(Qt::white));
  writeScreenshot(viewer, "image_viewer_svg");
}

// Zoomed in, an SVG is drawn larger at every paint: as far as its drawing stays within the bound.
TEST_F(FileViewerTest, AnSvgIsZoomedInOnlyAsFarAsItsDrawingStaysWithinTheBound) {
  const QByteArray opening = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>";
  const struct {
    const char* name;
    QByteArray svg;
    bool zoomsToTheTop;
  } cases[] = {
      {"a drawing of a few shapes", opening + "<rect width='50' height='50' fill='blue'/></svg>", true},
      {"2,000 translucent discs that fill it",
       opening + QByteArray("<circle cx='50' cy='25' r='50' fill='red' fill-opacity='0.5'/>").repeated(2000) + "</svg>",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = write("drawing.svg", c.svg);
    auto owned = shown(FileViewer::createInstance(path, nullptr));
    auto* viewer = static_cast<ImageViewer*>(owned.get());
    ImageTransformProperties* properties = viewer->properties();
    properties->setZoomScale(ImageTransformProperties::maxZoomScale());
    properties->zoomIn();
    const double largest = SafePicture::fromFile(path).largestSvgScale() / viewer->devicePixelRatioF();
    if (c.zoomsToTheTop) {
      EXPECT_DOUBLE_EQ(properties->zoomScale(), ImageTransformProperties::maxZoomScale());
    } else {
      EXPECT_DOUBLE_EQ(properties->zoomScale(), largest);
      EXPECT_GT(properties->zoomScale(), 1);
      EXPECT_LT(properties->zoomScale(), ImageTransformProperties::maxZoomScale());
      writeScreenshot(viewer, "image_viewer_svg_zoomed_to_its_bound");
    }
    EXPECT_EQ(viewer->displayArea()->imageDisplayWidget()->width(), qRound(100 * properties->zoomScale()));
  }
}


// Each zoom of an SVG is drawn once, aside, into an image that painting then shows: opening and
// zooming a drawing that costs a tenth of a second and more to draw takes the window's thread no
// longer than an ordinary drawing does, while the zoom stays within its bound.
TEST_F(FileViewerTest, OpeningAndZoomingACostlySvgTakesTheWindowNoLongerThanAnOrdinaryOne) {
  const struct {
    const char* name;
    QByteArray svg;
  } cases[] = {{"ordinary", ordinarySvg()}, {"a billion pixels wide with round ends", svgOfWideRoundStroke()}};
  qint64 longest[2] = {};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].name);
    const QString path = write(QStringLiteral("drawing%1.svg").arg(i), cases[i].svg);
    ASSERT_TRUE(SafePicture::fromFile(path).isValidSvg());
    test_support::LongestTurn turns;
    std::unique_ptr<FileViewer> owned;
    turns.step([&] {
      owned.reset(FileViewer::createInstance(path, nullptr));
      owned->resize(800, 600);
      owned->show();
    });
    auto* viewer = static_cast<ImageViewer*>(owned.get());
    ImageTransformProperties* properties = viewer->properties();
    SvgImageDisplayWidget* display = svgDisplayOf(viewer);
    ASSERT_TRUE(turns.turnUntil([&] { return properties->isAutoScalingEnabled() && display->isDrawingShown(); },
                                60'000));
    // Out with the wheel, then in to the bound with the tool bar.
    for (int step = 0; step < 7; ++step) {
      turns.step([&] {
        if (step < 4)
          viewer->displayArea()->changeZoomAtPoint(-0.15, QPoint(200, 200));
        else
          properties->zoomIn();
      });
      ASSERT_TRUE(turns.turnUntil([&] { return display->isDrawingShown(); }, 60'000)) << step;
    }
    EXPECT_LE(properties->zoomScale(), properties->largestZoomScale());
    longest[i] = turns.longestMicros();
    writeScreenshot(viewer, QStringLiteral("image_viewer_svg_drawn_aside_%1").arg(i));
  }
  std::cout << "longest turn in µs, ordinary " << longest[0] << ", costly " << longest[1] << std::endl;
  EXPECT_LE(longest[1], 3 * longest[0] + 16'000)
      << "the longest turn in µs, against three times an ordinary one's and a frame";
}

// The drawing shown at each zoom, turn and flip is the one Qt's renderer draws there, and painting
// shows it without drawing the SVG again.
TEST_F(FileViewerTest, AnSvgShowsWhatTheRendererDrawsAtEachZoomAndPaintingDrawsItNoMore) {
  const QString path = write(QStringLiteral("drawing.svg"), ordinarySvg());
  auto owned = shown(FileViewer::createInstance(path, nullptr));
  auto* viewer = static_cast<ImageViewer*>(owned.get());
  ImageTransformProperties* properties = viewer->properties();
  SvgImageDisplayWidget* display = svgDisplayOf(viewer);
  const struct {
    const char* name;
    std::function<void()> change;
  } states[] = {
      {"fitted", [] {}},
      {"at 100 %", [&] { properties->resetZoom(); }},
      {"at 125 % on the wheel", [&] { viewer->displayArea()->changeZoomAtPoint(0.25, QPoint(10, 10)); }},
      {"at 37 %", [&] { properties->setZoomScale(0.37); }},
      {"turned left", [&] { properties->rotateLeft(); }},
      {"flipped", [&] { properties->flipHorizontally(); }},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.name);
    state.change();
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->isDrawingShown(); }, 10'000));
    const QImage shownImage = display->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shownImage, drawnByTheRenderer(path, display));

    const int drawings = display->drawing()->drawingCount();
    PaintedThings painted(display->size());
    display->render(&painted);
    display->repaint();
    EXPECT_EQ(painted.shapes(), 0);
    EXPECT_GE(painted.images(), 1);
    EXPECT_EQ(display->drawing()->drawingCount(), drawings);
  }
  writeScreenshot(viewer, "image_viewer_svg_turned_and_flipped");
}

// A resize of the window goes through the drawing aside as a zoom does: fitted, the new zoom is
// drawn aside while the last drawing stands in, scaled; zoomed by hand, the kept drawing still
// serves. Either way the window's thread paints images only, never the SVG's shapes.
TEST_F(FileViewerTest, ResizingTheWindowDrawsTheSvgAsideAsAZoomDoes) {
  const QString path = write(QStringLiteral("drawing.svg"), ordinarySvg());
  const struct {
    const char* name;
    std::function<void(ImageViewer*)> zoom;
    int drawingsOfTheResize;
  } cases[] = {
      {"fitted", [](ImageViewer*) {}, 1},
      {"zoomed in by hand", [](ImageViewer* viewer) { viewer->properties()->setZoomScale(2.0); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto owned = shown(FileViewer::createInstance(path, nullptr));
    auto* viewer = static_cast<ImageViewer*>(owned.get());
    SvgImageDisplayWidget* display = svgDisplayOf(viewer);
    c.zoom(viewer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->isDrawingShown(); }, 10'000));
    const int drawings = display->drawing()->drawingCount();

    owned->resize(700, 550);
    QCoreApplication::sendPostedEvents();
    PaintedThings painted(display->size());
    display->render(&painted);
    EXPECT_EQ(painted.shapes(), 0);
    EXPECT_GE(painted.images(), 1);
    EXPECT_EQ(display->drawing()->drawingCount(), drawings + c.drawingsOfTheResize);

    ASSERT_TRUE(QTest::qWaitFor([&] { return display->isDrawingShown(); }, 10'000));
    const QImage shownImage = display->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shownImage, drawnByTheRenderer(path, display));
  }
}

// Zoomed in far on a large SVG, only the part around what is shown is kept drawn, and panning away
// from it draws the part that comes into view.
TEST_F(FileViewerTest, AtALargeZoomOnlyThePartAroundWhatIsShownIsKept) {
  const QString path =
      write(QStringLiteral("large.svg"), "<svg xmlns='http://www.w3.org/2000/svg' width='2000' height='1500'>"
                                         "<circle cx='1000' cy='750' r='700' fill='#2040c0'/>"
                                         "<rect x='1900' y='1400' width='100' height='100' fill='#c02020'/></svg>");
  auto owned = shown(FileViewer::createInstance(path, nullptr));
  auto* viewer = static_cast<ImageViewer*>(owned.get());
  SvgImageDisplayWidget* display = svgDisplayOf(viewer);
  ImageDisplayAreaWidget* area = viewer->displayArea();
  viewer->properties()->setZoomScale(3);
  ASSERT_GT(qint64(display->width()) * display->height(), SvgDrawingAside::MaxKeptPixels);
  ASSERT_TRUE(QTest::qWaitFor([&] { return display->isDrawingShown(); }, 10'000));
  EXPECT_LE(display->drawing()->keptPixels(), SvgDrawingAside::MaxKeptPixels);
  // The bottom-right corner, far from the top-left part shown first.
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  ASSERT_TRUE(QTest::qWaitFor([&] { return display->isDrawingShown(); }, 10'000));
  const QRect shownPart = display->visibleRegion().boundingRect();
  ASSERT_FALSE(shownPart.isEmpty());
  const QImage shownImage = display->grab(shownPart).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shownImage, drawnByTheRenderer(path, display, shownPart));
  EXPECT_EQ(shownImage.pixelColor(shownImage.width() - 2, shownImage.height() - 2), QColor(0xc0, 0x20, 0x20));
}

}  // namespace file_viewer_test
