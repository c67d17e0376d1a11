/*
 * Drives the whole picture editor through its widgets and compares what the views show with what
 * the model holds and what the host receives. Most tests show the editor at a wide or a narrow
 * size, act through clicks, keys, sliders or synthetic events, then read the model, the buttons
 * and the recorded updates. The fixture stands in for the host: it supplies the stored picture,
 * records saves and deletions and can withdraw the right to update. Filter previews are computed
 * by background tasks, so showing the editor includes waiting until these are idle. Bad input from
 * files, the clipboard and drops must leave the current picture alone and raise the banner.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "EditorTestSupport.h"
#include "HostilePictures.h"
#include "OtherProgramsMimeData.h"
#include "QtPrinters.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "platform/camera/VirtualCameraBackend.h"
#include "Screenshot.h"
#include "views/user_picture_editor/impl/ActionsView.h"
#include "views/user_picture_editor/impl/AdjustmentData.h"
#include "views/user_picture_editor/impl/AdjustmentView.h"
#include "views/user_picture_editor/impl/AdjustmentsMinifiedView.h"
#include "views/user_picture_editor/impl/AdjustmentsView.h"
#include "views/user_picture_editor/impl/CentralWidget.h"
#include "support/DisplayLanguage.h"
#include "views/user_picture_editor/impl/CurrentViewToolbar.h"
#include "views/user_picture_editor/impl/FiltersTasksManager.h"
#include "views/user_picture_editor/impl/FiltersView.h"
#include "views/user_picture_editor/impl/PictureView.h"
#include "views/user_picture_editor/impl/StackedView.h"
#include "views/user_picture_editor/impl/Texts.h"
#include "views/user_picture_editor/impl/UserPictureDeleteConfirmDialog.h"
#include "views/user_picture_editor/impl/UserPictureEditorImpl.h"
#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/FiltersModel.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"
#include "widgets/error_banner/ErrorBanner.h"
#include "widgets/mbutton/MButton.h"

namespace user_picture_editor_editor_test {

using namespace user_picture_editor_impl;
using user_picture_editor_test::TestNeeds;

// Gives each test a new editor that already holds the stored picture but is not shown yet.
// Visibility, layout and sizes mean something only after showAt, while model values can be read at
// once.
class PictureEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No camera unless a test plugs one, whatever the machine has.
    platform_camera::CameraBackend::setBackend(std::make_shared<platform_camera::VirtualCameraBackend>());
    // Created without a parent because the editor needs it at construction, then handed to the
    // editor, which deletes it. The pointer must not be used after m_editor is reset.
    m_needs = new TestNeeds();
    m_needs->setStoredPicture(user_picture_editor_test::makeTestPicture());
    m_editor.reset(static_cast<UserPictureEditorImpl*>(UserPictureEditor::createInstance(m_needs)));
    m_needs->setParent(m_editor.get());
  }

  void TearDown() override {
    // The editor goes first, while the backend it was created with is still installed.
    m_editor.reset();
    platform_camera::CameraBackend::setBackend(nullptr);
  }

  // The size is set before showing so that the first layout is already the wide or narrow one
  // under test.
  void showAt(const QSize& size) {
    m_editor->resize(size);
    m_editor->show();
    QApplication::processEvents();
    waitForPreviews();
  }

  void waitForPreviews() {
    // ASSERT leaves only this helper, not the calling test: a timeout is recorded as a failure and
    // the test body goes on.
    ASSERT_TRUE(user_picture_editor_test::waitFor([&] { return model()->filtersModel()->tasksManager()->isIdle(); }));
  }

  Model* model() const { return m_editor->model(); }
  CentralWidget* central() const { return m_editor->centralWidget(); }
  PictureView* pictureView() const { return central()->pictureView(); }
  ActionsView* actions() const { return central()->actionsView(); }

  // Looks only among the full rows, so callers use it in the wide layout. It returns null when no
  // row has the type, and the callers do not check for that.
  QSlider* sliderOf(AdjustmentData::AdjustmentType type) const {
    for (auto* row : central()->adjustmentsView()->findChildren<AdjustmentDefaultView*>())
      if (row->data()->type() == type) return row->slider();
    return nullptr;
  }

  // Sends press, move and release straight to the picture view, with positions in its coordinates.
  // Delivery is synchronous, so the crop area can be read right after the call. The move names no
  // button of its own but reports the left one as held, as a real drag does.
  void drag(const QPoint& from, const QPoint& to) {
    QMouseEvent press(QEvent::MouseButtonPress, from, pictureView()->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pictureView(), &press);
    QMouseEvent move(QEvent::MouseMove, to, pictureView()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(pictureView(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, pictureView()->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pictureView(), &release);
  }

  // Sends a two-finger gesture at the centre of the view. For a zoom the value is a relative step,
  // so 0.25 takes 100 percent to 125.
  void nativeGesture(Qt::NativeGestureType type, double value) {
    const QPointF center = QRectF(pictureView()->rect()).center();
    QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, center, center,
                              pictureView()->mapToGlobal(center), value, QPointF());
    QApplication::sendEvent(pictureView(), &event);
  }

  // Returns null when no confirmation opened, for example because the button was disabled.
  UserPictureDeleteConfirmDialog* clickDelete() {
    QTest::mouseClick(actions()->deleteButton(), Qt::LeftButton);
    QApplication::processEvents();
    return m_editor->findChild<UserPictureDeleteConfirmDialog*>();
  }

  // Finds a dialog's action by its visible text, so the caller depends on the display language.
  // Null when no text matches.
  static QAction* actionWithText(QObject* dialog, const QString& text) {
    for (QAction* action : dialog->findChildren<QAction*>())
      if (action->text() == text) return action;
    return nullptr;
  }

  TestNeeds* m_needs = nullptr;
  std::unique_ptr<UserPictureEditorImpl> m_editor;
};

TEST_F(PictureEditorTest, LoadPanZoomRotatePickAFilterAndSaveTheCropArea) {
  showAt(QSize(1100, 640));
  ASSERT_TRUE(central()->isWideLayout());
  const QRect crop = model()->pictureModel()->cropArea();
  // The square crop starts in the picture's top left corner, and the view places that corner on
  // the crop frame.
  ASSERT_EQ(crop.topLeft(), QPoint(0, 0));
  ASSERT_EQ(crop.width(), crop.height());
  EXPECT_EQ(pictureView()->picturePos(), pictureView()->cropFrame().topLeft());
  EXPECT_FALSE(actions()->saveButton()->isEnabled());  // the stored picture, unedited
  writeScreenshot(m_editor.get(), QStringLiteral("wide-layout"));

  // Pan: the 4:3 picture has room to the right, none vertically.
  const QPoint center = pictureView()->rect().center();
  // Dragging the picture 40 to the left moves the crop 40 to the right. The crop is as high as the
  // picture, so the 30 upwards has no effect.
  drag(center, center + QPoint(-40, -30));
  EXPECT_EQ(model()->pictureModel()->cropArea(), QRect(40, 0, crop.width(), crop.height()));
  // Dragging 500 to the right from a crop at 40 would give -460, and the crop stops at 0.
  drag(center, center + QPoint(500, 0));
  EXPECT_EQ(model()->pictureModel()->cropArea().left(), 0);

  // Zoom by a pinch, rotate with the slider.
  nativeGesture(Qt::ZoomNativeGesture, 0.25);
  EXPECT_EQ(model()->adjustmentsModel()->zoom(), 125);
  EXPECT_EQ(sliderOf(AdjustmentData::Zoom)->value(), 125);
  sliderOf(AdjustmentData::Rotate)->setValue(15);
  EXPECT_EQ(model()->adjustmentsModel()->rotateDegree(), 15);
  // Puts the picture's rectangle in view coordinates, where the frame is given as well. After
  // turning and zooming, the frame must still lie wholly inside it, or a save would take in area
  // outside the picture.
  const QRect frame = pictureView()->cropFrame();
  const QRect pictureRect(pictureView()->picturePos(), model()->pictureModel()->editedPicture().size());
  EXPECT_TRUE(pictureRect.contains(frame));
  EXPECT_TRUE(actions()->saveButton()->isEnabled());
  EXPECT_TRUE(actions()->resetButton()->isEnabled());

  // The tiles are clicked and captured below, so their previews have to be finished.
  waitForPreviews();
  FilterWidget* sepia = central()->filtersView()->filterWidgets().at(FilterId::Sepia);
  QTest::mouseClick(sepia, Qt::LeftButton);
  EXPECT_EQ(model()->filtersModel()->currentFilter(), FilterId::Sepia);
  writeScreenshot(pictureView(), QStringLiteral("crop-area"));
  for (FilterWidget* tile : central()->filtersView()->filterWidgets())
    writeScreenshot(tile, QStringLiteral("filter-preview-%1").arg(int(tile->filterId().value())));

  QTest::mouseClick(actions()->saveButton(), Qt::LeftButton);
  ASSERT_EQ(m_needs->updates().size(), 1);
  const QImage saved = m_needs->updates().first();
  const QRect cropArea = model()->pictureModel()->cropArea();
  EXPECT_EQ(saved.size(), cropArea.size());
  // What the host gets is exactly the crop area of the edited picture, with the same pixels and no
  // further scaling.
  EXPECT_EQ(saved, model()->pictureModel()->editedPicture().copy(cropArea));

  // Reset: adjustments first, then the filter.
  QTest::mouseClick(actions()->resetButton(), Qt::LeftButton);
  // One click undoes both kinds of change, and the rows follow the model back.
  EXPECT_FALSE(model()->adjustmentsModel()->isModified());
  EXPECT_FALSE(model()->filtersModel()->isModified());
  EXPECT_FALSE(actions()->resetButton()->isEnabled());
  EXPECT_EQ(sliderOf(AdjustmentData::Rotate)->value(), 0);
}

TEST_F(PictureEditorTest, SelectedFilterTileWearsAWhiteFrame) {
  showAt(QSize(1100, 640));
  FilterWidget* grayscale = central()->filtersView()->filterWidgets().at(FilterId::Grayscale);
  QTest::mouseClick(grayscale, Qt::LeftButton);
  const QImage tile = grayscale->grab().toImage();
  // Samples the left and the top edge one pixel in, 40 along, which keeps clear of the corners.
  // The same point on an unselected tile must not be white.
  EXPECT_EQ(tile.pixel(1, 40), qRgb(255, 255, 255));
  EXPECT_EQ(tile.pixel(40, 1), qRgb(255, 255, 255));
  const QImage other = central()->filtersView()->filterWidgets().at(FilterId::NoFilter)->grab().toImage();
  EXPECT_NE(other.pixel(1, 40), qRgb(255, 255, 255));
}

TEST_F(PictureEditorTest, DeleteAsksAndPassesANullPicture) {
  showAt(QSize(1100, 640));
  UserPictureDeleteConfirmDialog* dialog = clickDelete();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->createHtml().contains(QStringLiteral("Delete your avatar?")));
  writeScreenshot(m_editor->window(), QStringLiteral("delete-confirmation"));
  // Triggering the action stands for a click on the dialog's link. The events are then processed
  // so that the first dialog can go before clickDelete searches by type again.
  actionWithText(dialog, QStringLiteral("Cancel"))->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(m_needs->updates().isEmpty());

  dialog = clickDelete();
  ASSERT_NE(dialog, nullptr);
  actionWithText(dialog, QStringLiteral("Delete"))->trigger();
  ASSERT_EQ(m_needs->updates().size(), 1);
  // A null image is how a deletion is passed to the host.
  EXPECT_TRUE(m_needs->updates().first().isNull());
  // Nothing changes until the host reports the deletion.
  EXPECT_FALSE(model()->pictureModel()->scaledPicture().isNull());
  // The test plays the host here: it drops the stored picture and announces it, and only this
  // signal empties the model and disables the delete button and the tabs.
  m_needs->setStoredPicture(QImage());
  emit m_needs->userPictureUpdated();
  EXPECT_TRUE(model()->pictureModel()->scaledPicture().isNull());
  EXPECT_FALSE(actions()->deleteButton()->isEnabled());
  EXPECT_FALSE(central()->toolbar()->adjustButton()->isEnabled());
}

// The two tabs are fixed English words in every display language.
TEST_F(PictureEditorTest, TheTabsReadAdjustAndFilterInEveryLanguage) {
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    // Built inside the guard's scope so that it picks up its texts under that language; the number
    // in the failure message tells which one it was.
    const CurrentViewToolbar toolbar(model());
    EXPECT_EQ(toolbar.adjustButton()->text(), "Adjust") << int(language);
    EXPECT_EQ(toolbar.filterButton()->text(), "Filter") << int(language);
  }
}

TEST_F(PictureEditorTest, AHostThatCannotUpdateDisablesSaveAndDelete) {
  showAt(QSize(1100, 640));
  // Without an edit the save button would be off anyway, and the check after withdrawing the right
  // to update would prove nothing.
  model()->adjustmentsModel()->setBrightness(20);
  EXPECT_TRUE(actions()->saveButton()->isEnabled());
  EXPECT_TRUE(actions()->deleteButton()->isEnabled());
  m_needs->setCanUpdate(false);
  EXPECT_FALSE(actions()->saveButton()->isEnabled());
  EXPECT_FALSE(actions()->deleteButton()->isEnabled());
  // A reset changes only the editor's own state, so it does not depend on the host.
  EXPECT_TRUE(actions()->resetButton()->isEnabled());
  m_needs->setCanUpdate(true);
  EXPECT_TRUE(actions()->saveButton()->isEnabled());
}

TEST_F(PictureEditorTest, CameraButtonIsDisabledWithoutCameras) {
  showAt(QSize(1100, 640));
  EXPECT_FALSE(actions()->cameraButton()->isEnabled());
  EXPECT_TRUE(actions()->openFileButton()->isEnabled());
}

TEST_F(PictureEditorTest, NarrowLayoutSwitchesBetweenAdjustmentsAndFilters) {
  showAt(QSize(420, 720));
  ASSERT_FALSE(central()->isWideLayout());
  EXPECT_TRUE(central()->toolbar()->isVisible());
  // In the narrow layout the toolbar picks one of the two views, starting with the adjustments in
  // their minified form.
  EXPECT_TRUE(central()->adjustmentsView()->isMinifiedView());
  EXPECT_TRUE(central()->adjustmentsView()->isVisible());
  EXPECT_FALSE(central()->filtersView()->isVisible());
  writeScreenshot(m_editor.get(), QStringLiteral("narrow-layout-adjust"));

  QTest::mouseClick(central()->toolbar()->filterButton(), Qt::LeftButton);
  EXPECT_FALSE(central()->adjustmentsView()->isVisible());
  EXPECT_TRUE(central()->filtersView()->isVisible());
  writeScreenshot(m_editor.get(), QStringLiteral("narrow-layout-filter"));

  // Growing past the remembered width switches back at once; values survive.
  model()->adjustmentsModel()->setZoom(140);
  // The value was set while the narrow views were up and is read from a full row, so it must have
  // come through the model.
  m_editor->resize(1100, 640);
  QApplication::processEvents();
  EXPECT_TRUE(central()->isWideLayout());
  EXPECT_FALSE(central()->toolbar()->isVisible());
  EXPECT_TRUE(central()->adjustmentsView()->isVisible());
  EXPECT_TRUE(central()->filtersView()->isVisible());
  EXPECT_EQ(sliderOf(AdjustmentData::Zoom)->value(), 140);
}

TEST_F(PictureEditorTest, MinifiedItemExpandsAndHidesTheOthers) {
  showAt(QSize(420, 720));
  const QList<AdjustmentMinifiedView*> items =
      central()->adjustmentsView()->currentView()->findChildren<AdjustmentMinifiedView*>();
  ASSERT_EQ(items.size(), 7);
  // Indexing by type works only while the items are created in the order of the enum, because
  // findChildren lists them in child order.
  AdjustmentMinifiedView* zoom = items.at(AdjustmentData::Zoom);
  QSignalSpy stateChanged(zoom, &AdjustmentMinifiedView::stateChanged);
  QTest::mouseClick(zoom->iconButton(), Qt::LeftButton);
  EXPECT_EQ(zoom->state(), AdjustmentMinifiedView::Expanded);
  EXPECT_EQ(stateChanged.count(), 1);
  // Expanding one item hides the other six, and going back shows all seven again.
  for (AdjustmentMinifiedView* item : items) EXPECT_EQ(item->isVisible(), item == zoom);
  EXPECT_EQ(zoom->suffixLabel()->text(), QStringLiteral("%"));
  // isHidden asks about the label itself. isVisible would be false here in any case, since the
  // whole Hue item is hidden while Zoom is expanded.
  EXPECT_TRUE(items.at(AdjustmentData::Hue)->suffixLabel()->isHidden());
  zoom->slider()->setValue(180);
  EXPECT_EQ(model()->adjustmentsModel()->zoom(), 180);
  EXPECT_EQ(zoom->valueLabel()->text(), QStringLiteral("180"));
  // Lets the layout run, so that the expanded item has been given its new height before it is
  // measured.
  QApplication::processEvents();
  EXPECT_GE(zoom->height(), zoom->sizeHint().height());
  writeScreenshot(m_editor.get(), QStringLiteral("narrow-layout-zoom-expanded"));

  QTest::mouseClick(zoom->backButton(), Qt::LeftButton);
  EXPECT_EQ(zoom->state(), AdjustmentMinifiedView::Collapsed);
  EXPECT_EQ(stateChanged.count(), 2);
  for (AdjustmentMinifiedView* item : items) EXPECT_TRUE(item->isVisible());
}

TEST_F(PictureEditorTest, TypedValuesAreClampedByTheModel) {
  showAt(QSize(1100, 640));
  AdjustmentDefaultView* zoomRow = nullptr;
  for (auto* row : central()->adjustmentsView()->findChildren<AdjustmentDefaultView*>())
    if (row->data()->type() == AdjustmentData::Zoom) zoomRow = row;
  ASSERT_NE(zoomRow, nullptr);
  // Starts away from the limit, so that ending at 100 is a visible change.
  zoomRow->slider()->setValue(150);
  // The 5 is below the minimum of 100: the model raises it, and the corrected value is written
  // back to the slider and even to the field being edited.
  zoomRow->valueField()->setText(QStringLiteral("5"));
  EXPECT_EQ(model()->adjustmentsModel()->zoom(), 100);
  EXPECT_EQ(zoomRow->slider()->value(), 100);
  EXPECT_EQ(zoomRow->valueField()->text(), QStringLiteral("100"));
  // An empty field is not read as zero; the zoom stays at 100.
  zoomRow->valueField()->clear();
  EXPECT_EQ(model()->adjustmentsModel()->zoom(), 100);
}

// Files from outside that are too large, cut off or not images keep the current picture and say
// why in the banner.
TEST_F(PictureEditorTest, BadFilesShowTheErrorAndKeepTheCurrentPicture) {
  showAt(QSize(1100, 640));
  QTemporaryDir dir;
  // An edit that a refused file must not reset and an accepted one must.
  model()->adjustmentsModel()->setBrightness(25);
  const QImage before = model()->pictureModel()->picture();
  struct Case {
    QString name;
    QByteArray bytes;
    QString error;
  };
  // The first claims 20000 × 20000, or 400 million pixels, in its header alone; the second stops
  // early; the third has an image's name but holds text. Each must give its own message.
  const QList<Case> cases = {
      {QStringLiteral("huge.png"), user_picture_editor_test::hugePngHeader(20000, 20000), Texts::pictureTooLarge()},
      {QStringLiteral("cut.jpg"), user_picture_editor_test::truncatedJpeg(), Texts::fileIncomplete()},
      {QStringLiteral("text.png"), QByteArray("not a picture\n"), Texts::notAnImage()},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath(c.name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(c.bytes);
    // Closed before the click, so that the editor reads the complete bytes.
    file.close();
    // Replaces the file dialog, which would block the test. The lambda holds path by reference, so
    // it must be replaced before the next click once this round is over.
    actions()->setFileChooser([&](const QString&, const QString&, const QString&) { return path; });
    QTest::mouseClick(actions()->openFileButton(), Qt::LeftButton);
    EXPECT_TRUE(central()->errorBanner()->isVisible()) << c.name.toStdString();
    EXPECT_TRUE(central()->errorBanner()->label()->text().contains(c.error)) << c.name.toStdString();
    EXPECT_EQ(model()->pictureModel()->picture(), before) << c.name.toStdString();
    EXPECT_EQ(model()->adjustmentsModel()->brightness(), 25) << c.name.toStdString();
  }
  writeScreenshot(m_editor.get(), QStringLiteral("refused-file"));

  const QString good = dir.filePath(QStringLiteral("good.png"));
  user_picture_editor_test::makeTestPicture(QSize(300, 300)).save(good);
  QString askedFilter;
  actions()->setFileChooser([&](const QString&, const QString&, const QString& filter) {
    askedFilter = filter;
    return good;
  });
  QTest::mouseClick(actions()->openFileButton(), Qt::LeftButton);
  // The filter is captured inside the chooser, which shows what the user would be offered.
  EXPECT_EQ(askedFilter, QStringLiteral("Image Files (*.png *.jpg *.jpeg *.bmp)"));
  // A good file also clears the banner that the last bad one left, and it resets the brightness of
  // 25.
  EXPECT_FALSE(central()->errorBanner()->isVisible());
  EXPECT_EQ(model()->pictureModel()->picture().size(), QSize(300, 300));
  EXPECT_EQ(model()->adjustmentsModel()->brightness(), 0);
  EXPECT_TRUE(actions()->saveButton()->isEnabled());
}

TEST_F(PictureEditorTest, PasteKeyTakesAClipboardImageAndCopyAndCutCopy) {
  showAt(QSize(1100, 640));
  model()->adjustmentsModel()->setHue(30);
  model()->filtersModel()->setFilter(FilterId::CoolTint);
  // The size differs from that of the stored picture, which is how the paste is recognised.
  QApplication::clipboard()->setImage(user_picture_editor_test::makeTestPicture(QSize(400, 400)));
  QTest::keySequence(m_editor.get(), QKeySequence::Paste);
  EXPECT_EQ(model()->pictureModel()->picture().size(), QSize(400, 400));
  EXPECT_FALSE(model()->adjustmentsModel()->isModified());
  EXPECT_FALSE(model()->filtersModel()->isModified());

  model()->adjustmentsModel()->setBrightness(40);
  // Emptied first, so that the image found afterwards can only come from the cut.
  QApplication::clipboard()->clear();
  QTest::keySequence(m_editor.get(), QKeySequence::Cut);
  // The clipboard gets the whole edited picture, not just its crop area, and the cut takes nothing
  // away from the editor.
  EXPECT_EQ(QApplication::clipboard()->image(), model()->pictureModel()->editedPicture());
  EXPECT_EQ(model()->adjustmentsModel()->brightness(), 40);
}

// A picture that another program offers, pasted or dropped, is checked as a file is: one too large
// or that cannot be read (an SVG bomb among them) keeps the current picture and says why in the
// banner, in a file's words; an ordinary one is taken.
TEST_F(PictureEditorTest, PicturesOtherProgramsOfferAreCheckedAsFilesArePastedOrDropped) {
  showAt(QSize(1100, 640));
  const QImage before = model()->pictureModel()->picture();
  // The PNG claims 256 million pixels, too many to accept. The SVG is tiny as data but costly to
  // draw, and it is refused as not being an image.
  const struct {
    const char* name;
    QString format;
    QByteArray bytes;
    QString error;
  } cases[] = {
      {"a PNG of 16000 × 16000 pixels", QStringLiteral("image/png"), hostile_pictures::pngClaiming({16000, 16000}),
       Texts::pictureTooLarge()},
      {"an SVG of 1,000 huge circles", QStringLiteral("image/svg+xml"), hostile_pictures::svgOfHugeCircles(1000, 1e5),
       Texts::notAnImage()},
  };
  // Each way takes over the data it is given: the clipboard owns what setMimeData receives, while
  // the drop has no such owner and frees it itself.
  const struct {
    const char* name;
    std::function<void(QMimeData*)> bring;
  } ways[] = {
      {"pasted",
       [&](QMimeData* data) {
         QApplication::clipboard()->setMimeData(data);
         QTest::keySequence(m_editor.get(), QKeySequence::Paste);
       }},
      {"dropped",
       [&](QMimeData* data) {
         // Must live until both events are handled, since they only point to the data.
         const std::unique_ptr<QMimeData> owned(data);
         const QPoint centre = pictureView()->rect().center();
         QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
         // Starts as refused, so that an accepted event proves the view took the drag.
         enter.setAccepted(false);
         QApplication::sendEvent(pictureView(), &enter);
         EXPECT_TRUE(enter.isAccepted()) << "the drag is taken";
         QDropEvent drop(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(pictureView(), &drop);
       }},
  };
  for (const auto& way : ways) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(way.name) + ": " + c.name);
      // Empties the banner, so that a message from the previous case cannot pass for this one.
      central()->errorBanner()->setText(QString());
      way.bring(new test_support::OtherProgramsMimeData(c.format, c.bytes));
      EXPECT_TRUE(central()->errorBanner()->isVisible());
      EXPECT_TRUE(central()->errorBanner()->label()->text().contains(c.error));
      EXPECT_EQ(model()->pictureModel()->picture(), before);
    }
    const QImage offered = user_picture_editor_test::makeTestPicture(QSize(300, 300));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    offered.save(&buffer, "PNG");
    way.bring(new test_support::OtherProgramsMimeData(QStringLiteral("image/png"), png));
    // The last refused case left its message showing, so a hidden banner means that the good
    // picture cleared it.
    EXPECT_FALSE(central()->errorBanner()->isVisible()) << way.name;
    // A decoded PNG may have another pixel format than the original, and image equality counts the
    // format, so it is converted first.
    EXPECT_EQ(model()->pictureModel()->picture().convertToFormat(offered.format()), offered) << way.name;
    // Puts the old picture back, because the next way compares against it too.
    model()->pictureModel()->setPicture(before);
  }
  // Leaves no offered data on the clipboard, which outlives this test.
  QApplication::clipboard()->clear();
}

TEST_F(PictureEditorTest, WithoutAPictureEverythingButOpenIsDisabled) {
  // Both the host's picture and the editor's are emptied. The host's stays empty below, so the
  // picture set later differs from the stored one.
  m_needs->setStoredPicture(QImage());
  m_editor->setUserPicture(QImage());
  showAt(QSize(1100, 640));
  EXPECT_FALSE(central()->filtersView()->wrapper()->isVisible());
  for (auto* row : central()->adjustmentsView()->findChildren<AdjustmentDefaultView*>())
    EXPECT_FALSE(row->isEnabled());
  for (MButton* button : {actions()->resetButton(), actions()->deleteButton(), actions()->saveButton(),
                          central()->toolbar()->adjustButton(), central()->toolbar()->filterButton()})
    EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(actions()->openFileButton()->isEnabled());
  writeScreenshot(m_editor.get(), QStringLiteral("empty-editor"));

  m_editor->setUserPicture(user_picture_editor_test::makeTestPicture());
  EXPECT_TRUE(central()->filtersView()->wrapper()->isVisible());
  for (auto* row : central()->adjustmentsView()->findChildren<AdjustmentDefaultView*>())
    EXPECT_TRUE(row->isEnabled());
  // A picture other than the stored one may be saved unedited.
  EXPECT_TRUE(actions()->saveButton()->isEnabled());
}

TEST_F(PictureEditorTest, ResizesOnOneSideOfTheRememberedWidthRebuildNothing) {
  showAt(QSize(1100, 640));
  // The layout pointers serve only as identities: the same pointer means that nothing was rebuilt.
  // They are not dereferenced, since crossing the width may delete the layout.
  const QLayout* wide = central()->layout();
  const int remembered = central()->rememberedWidth();
  ASSERT_GT(remembered, 0);
  // Stays 40 above the remembered width, where only the size changes. The step to 40 below crosses
  // it, and the one to 100 below stays on the narrow side.
  m_editor->resize(remembered + 40, 600);
  QApplication::processEvents();
  EXPECT_EQ(central()->layout(), wide);
  m_editor->resize(remembered - 40, 600);
  QApplication::processEvents();
  EXPECT_FALSE(central()->isWideLayout());
  const QLayout* narrow = central()->layout();
  m_editor->resize(remembered - 100, 700);
  QApplication::processEvents();
  EXPECT_EQ(central()->layout(), narrow);
}

// The colour of the most opaque pixel of a row's icon.
QColor iconColorOf(AdjustmentDefaultView* row) {
  // ARGB32 gives colours not multiplied by alpha. The edges of an icon are partly transparent, so
  // the most opaque pixel represents its tint best; on a tie the first one wins, and a fully
  // transparent icon gives black.
  const QImage icon = row->iconLabel()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  QRgb strongest = 0;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
      if (qAlpha(icon.pixel(x, y)) > qAlpha(strongest)) strongest = icon.pixel(x, y);
  return QColor(qRed(strongest), qGreen(strongest), qBlue(strongest));
}

TEST_F(PictureEditorTest, RowIconsFollowThePaletteAndTheEnabledState) {
  MPalette dark;
  dark.setDarkColors(QColor(128, 128, 128));
  // Attached before the editor is shown, and to the editor only, so the icons take their colours
  // from this palette.
  dark.setInstanceOn(m_editor.get());
  showAt(QSize(1100, 640));
  AdjustmentDefaultView* row = central()->adjustmentsView()->findChildren<AdjustmentDefaultView*>().first();
  // The rows re-tint whenever they are enabled or disabled, from the palette that applies now.
  m_editor->setUserPicture(QImage());
  EXPECT_FALSE(row->isEnabled());
  // Going through rgb() drops the alpha of the palette colour, as iconColorOf does for the icon,
  // so that only the colour is compared.
  EXPECT_EQ(iconColorOf(row), QColor(dark.text(4).rgb()));
  m_editor->setUserPicture(user_picture_editor_test::makeTestPicture());
  EXPECT_TRUE(row->isEnabled());
  EXPECT_EQ(iconColorOf(row), QColor(Qt::white));
  // The palette is a local of this test and would be destroyed before TearDown runs, so the editor
  // that uses it has to go first.
  m_editor.reset();
}

TEST_F(PictureEditorTest, EditorAsksForItsDefaultSizeAndTitle) {
  // The default size of 940 × 540 is in device-independent pixels and is scaled for the editor's
  // screen. The editor is not shown, so this is its own wish and not the result of a layout.
  EXPECT_EQ(m_editor->sizeHint(), DpiInfo(m_editor.get()).dipToLogical(QSize(940, 540)));
  EXPECT_EQ(m_editor->windowTitle(), QStringLiteral("User Picture Editor"));
}

}  // namespace user_picture_editor_editor_test
