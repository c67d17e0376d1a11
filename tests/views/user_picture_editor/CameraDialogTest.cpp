// The editor's camera shot over the virtual camera, reached through the same camera pool as a
// real one: the button follows the cameras present, the dialog lists and starts them, shows their
// frames, and a shot becomes the editor's new picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "EditorTestSupport.h"
#include "LogCapture.h"
#include "Screenshot.h"
#include "look/DpiInfo.h"
#include "media/web_cam_kit/CameraListener.h"
#include "media/web_cam_kit/impl/Camera.h"
#include "platform/camera/VirtualCameraBackend.h"
#include "views/user_picture_editor/impl/ActionsView.h"
#include "views/user_picture_editor/impl/CameraDialog.h"
#include "views/user_picture_editor/impl/CameraView.h"
#include "views/user_picture_editor/impl/CentralWidget.h"
#include "views/user_picture_editor/impl/UserPictureEditorImpl.h"
#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/FiltersModel.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"
#include "views/user_picture_editor/impl/model/Settings.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcombo_box/MComboBox.h"
#include "widgets/overlay_widget/OverlayWidget.h"

namespace user_picture_editor_camera_test {

using platform_camera::NativeCameraFormat;
using platform_camera::NativePixelFormat;
using platform_camera::VirtualCameraBackend;
using user_picture_editor_impl::CameraDialog;
using user_picture_editor_impl::CameraView;
using user_picture_editor_impl::Model;
using user_picture_editor_impl::ModelEvent;
using user_picture_editor_impl::ModelEventType;
using user_picture_editor_impl::PictureChangedModelEvent;
using user_picture_editor_impl::UserPictureEditorImpl;
using user_picture_editor_test::waitFor;

// Ids the tests pass to the backend; they come back as the combo box item data and inside
// CameraInfo.
const QString kCameraA = QStringLiteral("cam-a");
const QString kCameraB = QStringLiteral("cam-b");
// Upper limit for each wait on a camera starting, delivering or stopping, since these happen some
// time after the call that causes them.
constexpr int kCameraWaitMs = 20'000;

// Fixture around a virtual backend that the whole process sees. Tests plug cameras, create the
// editor and open its dialog, then push frames by hand, so a picture appears only when a test asks
// for one.
class CameraDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The backend is installed before an editor exists, because the editor reads the camera count
    // when it sets up its button. The fixture keeps its own shared pointer so that tests can plug,
    // unplug and deliver on that same object.
    m_backend = std::make_shared<VirtualCameraBackend>();
    platform_camera::CameraBackend::setBackend(m_backend);
  }

  void TearDown() override {
    // The order matters: destroying the editor takes the dialog and its listeners along, which
    // lets the pool empty, and only then is the backend those captures ran on withdrawn.
    m_editor.reset();
    // Every capture ends with its listeners.
    EXPECT_TRUE(waitFor([] { return web_cam_kit_impl::CameraPoolImpl::instance()->cameraCount() == 0; },
                        kCameraWaitMs));
    platform_camera::CameraBackend::setBackend(nullptr);
  }

  void plug(const QString& id, const QString& name) {
    // One format per camera keeps the choice predictable: the dialog test expects exactly this
    // size and the upper rate of 30.
    m_backend->plug(id, name, {NativeCameraFormat{NativePixelFormat::NV12, QSize(1280, 960), 5, 30}});
  }

  void createEditor() {
    // The needs object must exist before the editor, so it is parented afterwards and from then on
    // dies with the editor. A second call replaces the editor; the old needs object goes with its
    // old parent, while m_needs already points at the new one.
    m_needs = new user_picture_editor_test::TestNeeds();
    m_needs->setStoredPicture(user_picture_editor_test::makeTestPicture());
    // The factory returns the interface type. The cast is unchecked and relies on the object being
    // a UserPictureEditorImpl.
    m_editor.reset(static_cast<UserPictureEditorImpl*>(UserPictureEditor::createInstance(m_needs)));
    m_needs->setParent(m_editor.get());
    m_editor->resize(1100, 640);
    m_editor->show();
    QApplication::processEvents();
  }

  Model* model() const { return m_editor->model(); }
  user_picture_editor_impl::ActionsView* actions() const { return m_editor->centralWidget()->actionsView(); }
  // Searched anew on each call, so null means that no dialog exists at the moment. The tests use
  // this both to see a dialog refused and to see it gone.
  CameraDialog* dialog() const { return m_editor->findChild<CameraDialog*>(); }
  OverlayWidget* overlay() const { return m_editor->findChild<OverlayWidget*>(); }

  CameraDialog* openDialog() {
    // A click on a disabled button does nothing, so the result is null unless a dialog really
    // opened.
    QTest::mouseClick(actions()->cameraButton(), Qt::LeftButton);
    QApplication::processEvents();
    return dialog();
  }

  // Frame n of the virtual camera has luma n (video range): delivering n frames gives a visible grey.
  bool showFrame(const QString& id, int number) {
    // Needs an open dialog. Capturing starts asynchronously, so frames are delivered only once the
    // backend reports it; false means the camera never started, refused the frames, or nothing
    // bright enough arrived in time.
    CameraView* view = dialog()->cameraView();
    if (!waitFor([&] { return m_backend->isCapturing(id); }, kCameraWaitMs)) return false;
    if (!m_backend->deliverFrames(id, number)) return false;
    return waitFor(
        [&] {
          // Video range stretches 16..235 to 0..255, so 150 becomes a grey of about 156 and 40
          // about 28, both above half the number. Numbers near 16 would not pass: 20 gives about
          // 5, below the 10 required. True can come before the last frame has landed, because half
          // the brightness is enough.
          const QImage& frame = view->frameImage();
          return !frame.isNull() && qGray(frame.pixel(frame.width() / 2, frame.height() / 2)) >= number / 2;
        },
        kCameraWaitMs);
  }

  std::shared_ptr<VirtualCameraBackend> m_backend;
  // Owned by the editor once createEditor has run, so it dangles after m_editor is reset.
  user_picture_editor_test::TestNeeds* m_needs = nullptr;
  std::unique_ptr<UserPictureEditorImpl> m_editor;
};

TEST_F(CameraDialogTest, WithoutCamerasTheButtonIsDisabledAndAVanishedCameraDisablesItOnClick) {
  // The pool's stand-in for "whichever camera is there" alone is no camera.
  createEditor();
  EXPECT_FALSE(actions()->cameraButton()->isEnabled());
  EXPECT_EQ(user_picture_editor_impl::ActionsView::availableCameraCount(), 0);

  // The camera is plugged before a fresh editor replaces the first one, so the count and the
  // button are read from an editor that started with one camera.
  plug(kCameraA, QStringLiteral("Virtual A"));
  createEditor();
  EXPECT_EQ(user_picture_editor_impl::ActionsView::availableCameraCount(), 1);
  ASSERT_TRUE(actions()->cameraButton()->isEnabled());

  // The click follows the unplug without a wait. Whenever the button learns of the loss, neither a
  // dialog nor an overlay may be left behind.
  m_backend->unplug(kCameraA);
  EXPECT_EQ(openDialog(), nullptr);
  EXPECT_FALSE(actions()->cameraButton()->isEnabled());
  EXPECT_EQ(overlay(), nullptr);
}

TEST_F(CameraDialogTest, DialogListsTheCamerasStartsTheFirstAndAShotBecomesTheNewPicture) {
  plug(kCameraA, QStringLiteral("Virtual A"));
  plug(kCameraB, QStringLiteral("Virtual B"));
  createEditor();
  // An edit made beforehand, so that the check after the shot can tell that a new picture resets
  // the adjustments.
  model()->adjustmentsModel()->setBrightness(30);
  ASSERT_TRUE(model()->adjustmentsModel()->isModified());

  CameraDialog* camera = openDialog();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->windowTitle(), QStringLiteral("Camera | User Picture Editor"));
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->hostedWidget(), camera);
  EXPECT_TRUE(overlay()->isCloseOnClickOnDimmedArea());
  EXPECT_FALSE(overlay()->isHostedWidgetAlwaysMaximized());
  // The margin is 4 device-independent pixels, converted with the overlay's own DPI, so the
  // expectation holds at other scale factors.
  EXPECT_EQ(overlay()->hostedWidgetMargin(), DpiInfo(overlay()).dipToLogicalX(4));

  MComboBox* combo = camera->cameraComboBox();
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("Virtual A"));
  EXPECT_EQ(combo->itemData(0).toString(), kCameraA);
  EXPECT_EQ(combo->itemText(1), QStringLiteral("Virtual B"));
  EXPECT_TRUE(combo->itemIcon(0).isNull());
  CameraView* view = camera->cameraView();
  // The first listed camera is chosen without any user action.
  EXPECT_EQ(view->cameraInfo(), CameraInfo(kCameraA, QStringLiteral("Virtual A")));
  // The view is a square as high as the crop area, and every size and pixel expectation below
  // derives from this side.
  const int side = model()->settings()->cropAreaSize().height();
  EXPECT_EQ(view->size(), QSize(side, side));
  EXPECT_EQ(camera->shotButton()->text(), QStringLiteral("Shot"));

  // Before the first frame the camera-unavailable picture fills the square and nothing can be shot.
  ASSERT_TRUE(waitFor([&] { return m_backend->isCapturing(kCameraA); }, kCameraWaitMs));
  EXPECT_FALSE(camera->shotButton()->isEnabled());
  // Image equality includes the pixel format, so both sides are converted before they are
  // compared.
  EXPECT_EQ(view->grab().toImage().convertToFormat(QImage::Format_RGB32),
            view->stubImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(m_backend->runningFormat(kCameraA).size, QSize(1280, 960));
  EXPECT_DOUBLE_EQ(m_backend->runningFps(kCameraA), 30.0);
  writeScreenshot(m_editor->window(), QStringLiteral("camera-dialog-waiting"));

  ASSERT_TRUE(showFrame(kCameraA, 150));
  // The frame at the view's height, not at the camera's 960 lines, centred with its sides cut.
  const QImage frame = view->frameImage();
  // Scaling keeps the 4:3 shape: with a side of 480 the frame is 640 × 480, wider than the square
  // view.
  EXPECT_EQ(frame.size(), QSize(1280 * side / 960, side));
  EXPECT_TRUE(camera->shotButton()->isEnabled());
  const QImage painted = view->grab().toImage();
  // With a side of 480 the cut is (640 - 480) / 2 = 80 columns on each side, so the view's left
  // column is column 80 of the frame and its right one is column 559.
  EXPECT_EQ(painted.pixel(0, 0), frame.pixel((frame.width() - side) / 2, 0));
  EXPECT_EQ(painted.pixel(side - 1, side - 1), frame.pixel((frame.width() - side) / 2 + side - 1, side - 1));
  writeScreenshot(m_editor->window(), QStringLiteral("camera-dialog"));

  QList<bool> newPictureEvents;
  // The handler runs directly inside the click, so the list can be checked without waiting. Other
  // picture changes may be reported too, hence the search for one marked as new.
  QObject::connect(model(), &Model::modelEvent, m_editor.get(), [&](const ModelEvent& event) {
    // The downcast is unchecked, so the type test has to come first.
    if (event.type() == ModelEventType::PictureChangedModelEvent)
      newPictureEvents.append(static_cast<const PictureChangedModelEvent&>(event).isNewPicture());
  });
  QTest::mouseClick(camera->shotButton(), Qt::LeftButton);
  EXPECT_TRUE(newPictureEvents.contains(true));
  // The picture is the full-width frame, including the sides that the square view cuts off.
  EXPECT_EQ(model()->pictureModel()->picture(), frame);
  EXPECT_FALSE(model()->adjustmentsModel()->isModified());
  EXPECT_TRUE(model()->pictureModel()->isModified());
  EXPECT_TRUE(actions()->saveButton()->isEnabled());

  // The dialog goes, the overlay with it, and the camera closes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog() == nullptr && overlay() == nullptr; }, 5000));
  EXPECT_TRUE(waitFor([] { return web_cam_kit_impl::CameraPoolImpl::instance()->cameraCount() == 0; },
                      kCameraWaitMs));
}

TEST_F(CameraDialogTest, SameCameraKeepsTheStreamAnotherOrAResizeRestartsIt) {
  plug(kCameraA, QStringLiteral("Virtual A"));
  plug(kCameraB, QStringLiteral("Virtual B"));
  createEditor();
  CameraDialog* camera = openDialog();
  ASSERT_NE(camera, nullptr);
  CameraView* view = camera->cameraView();
  // A QPointer turns null when the listener is destroyed, which tells a restart from a kept stream
  // even if a new listener got the same address.
  QPointer<CameraListener> first = view->cameraListener();
  ASSERT_NE(first, nullptr);

  // Setting an equal CameraInfo must not restart the stream.
  view->setCameraInfo(CameraInfo(kCameraA, QStringLiteral("Virtual A")));
  EXPECT_EQ(view->cameraListener(), first);

  camera->cameraComboBox()->setCurrentIndex(1);
  EXPECT_EQ(view->cameraInfo(), CameraInfo(kCameraB, QStringLiteral("Virtual B")));
  QPointer<CameraListener> second = view->cameraListener();
  // The old listener is already gone when setCurrentIndex returns, whereas the backend's captures
  // start and stop later and have to be waited for.
  EXPECT_TRUE(first.isNull());
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(view->findChildren<CameraListener*>().size(), 1);
  ASSERT_TRUE(waitFor([&] { return m_backend->isCapturing(kCameraB); }, kCameraWaitMs));
  EXPECT_TRUE(waitFor([&] { return !m_backend->isCapturing(kCameraA); }, kCameraWaitMs));
  ASSERT_TRUE(showFrame(kCameraB, 40));

  // A smaller dialog keeps the view square and restarts the stream; the last frame stays shown.
  camera->resize(200, 260);
  // Lets the layout give the view its new size, which is what triggers the restart.
  QApplication::processEvents();
  EXPECT_EQ(view->width(), view->height());
  EXPECT_LE(view->width(), 200);
  EXPECT_TRUE(second.isNull());
  EXPECT_NE(view->cameraListener(), nullptr);
  EXPECT_FALSE(view->frameImage().isNull());
  EXPECT_TRUE(view->hasHeightForWidth());
  EXPECT_EQ(view->heightForWidth(123), 123);
}

TEST_F(CameraDialogTest, UnpluggingKeepsTheLastFrameAndAClickOnTheDimmedAreaClosesEverything) {
  plug(kCameraA, QStringLiteral("Virtual A"));
  createEditor();
  // A copy, so the comparison after closing does not depend on what the model holds by then.
  const QImage before = model()->pictureModel()->picture();
  CameraDialog* camera = openDialog();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(showFrame(kCameraA, 60));
  const QImage last = camera->cameraView()->frameImage();

  m_backend->unplug(kCameraA);
  // An unplugged camera takes no more frames, so anything that still arrives was sent earlier.
  EXPECT_FALSE(m_backend->deliverFrames(kCameraA, 1));
  QApplication::processEvents();
  // Frames that were on their way before the unplug may still land (each brighter than the one
  // before), but the picture is never cleared or replaced by something darker.
  const QImage shown = camera->cameraView()->frameImage();
  ASSERT_FALSE(shown.isNull());
  const auto centreGray = [](const QImage& image) { return qGray(image.pixel(image.width() / 2, image.height() / 2)); };
  EXPECT_GE(centreGray(shown), centreGray(last));
  // A shot needs only a frame to be present, not a running camera.
  EXPECT_TRUE(camera->shotButton()->isEnabled());

  QPointer<CameraView> view = camera->cameraView();
  // A point near the overlay's corner lies outside the hosted dialog and so hits the dimmed area.
  QTest::mouseClick(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.isNull() && overlay() == nullptr; }, 5000));
  // Closing hands nothing over.
  EXPECT_EQ(model()->pictureModel()->picture(), before);
}

TEST_F(CameraDialogTest, WithoutAnyCameraTheDialogShowsTheStubAndAResizeLogsTheMissingCamera) {
  createEditor();
  LogCapture log;
  // The button is disabled without cameras, so the dialog is built directly on the model and shown
  // without an overlay. As a local it is destroyed before TearDown deletes the editor that owns
  // the model.
  CameraDialog camera(model());
  EXPECT_EQ(camera.cameraComboBox()->count(), 0);
  EXPECT_TRUE(camera.cameraView()->cameraInfo().isNull());
  // The resize makes the view try to start a stream; with a null camera info it logs the failed
  // check and creates no listener.
  camera.resize(camera.sizeHint());
  camera.show();
  QApplication::processEvents();
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("m_cameraInfo.isNull()")));
  EXPECT_EQ(camera.cameraView()->cameraListener(), nullptr);
  EXPECT_FALSE(camera.shotButton()->isEnabled());
  EXPECT_GE(camera.minimumWidth(), 80);
  const QImage painted = camera.cameraView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(painted, camera.cameraView()->stubImage().convertToFormat(QImage::Format_RGB32));
  writeScreenshot(&camera, QStringLiteral("camera-dialog-no-camera"));
}

}  // namespace user_picture_editor_camera_test
