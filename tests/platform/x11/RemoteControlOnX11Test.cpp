// A viewer's events, as a Qt client on Linux sends them, through the remote input handler and the
// XTEST injector into a line edit: letters with Shift, a character of a shifted digit, a
// shortcut, and Shift released when sharing stops.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "XTestWindows.h"
#include "media/screen_remote_control/RemoteInputHandler.h"
#include "media/screen_remote_control/RemoteInputHandlerNeeds.h"
#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "platform/permissions/LinuxPermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/remote_input/InputInjector.h"

namespace x11_remote_control_test {

class WholeScreenNeeds : public RemoteInputHandlerNeeds {
 public:
  WholeScreenNeeds() : RemoteInputHandlerNeeds(nullptr) {}
  QRect screenCaptureRect() const override { return QRect(0, 0, 1920, 1080); }
  void setSharing(bool on) { emit screenSharingEnabledChanged(on); }
};

class X11RemoteControl : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty(x11_test::kChildVariable)) GTEST_SKIP() << "runs inside XvfbRun";
    // As the client does at start-up, and as the user's setting does.
    PlatformPermissions::systemBackend()->setInputBackendAvailable(
        platform_remote_input::InputInjector::injector()->isAvailable());
    PlatformPermissions::systemBackend()->setRemoteInputEnabledByUser(true);
    m_handler.reset(RemoteInputHandler::createImpl(&m_needs, nullptr));
    m_edit.setGeometry(400, 300, 300, 40);
    m_edit.show();
    m_edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_edit.hasFocus(); }, 5000));
  }
  void TearDown() override {
    m_handler.reset();
    PlatformPermissions::systemBackend()->setRemoteInputEnabledByUser(false);
  }

  void key(int qtKey, bool pressed, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    m_handler->remoteViewerInputEvent(
        RemoteViewerKeyboardEvent(1, qtKey, modifiers, text.isEmpty() ? QChar() : text.at(0), pressed));
  }
  void type(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    key(qtKey, true, text, modifiers);
    key(qtKey, false, text, modifiers);
  }
  bool waitForText(const QString& text) {
    return QTest::qWaitFor([&] { return m_edit.text() == text; }, 5000);
  }

  WholeScreenNeeds m_needs;
  std::unique_ptr<RemoteInputHandler> m_handler;
  QLineEdit m_edit;
};

TEST_F(X11RemoteControl, AViewersKeysAndShortcutsTypeIntoTheFocusedWindow) {
  key(Qt::Key_Shift, true, {}, Qt::ShiftModifier);
  type(Qt::Key_H, "H", Qt::ShiftModifier);
  key(Qt::Key_Shift, false);
  type(Qt::Key_I, "i");
  key(Qt::Key_Shift, true, {}, Qt::ShiftModifier);
  type(Qt::Key_Exclam, "!", Qt::ShiftModifier);
  key(Qt::Key_Shift, false);
  EXPECT_TRUE(waitForText("Hi!")) << m_edit.text().toStdString();

  // Control+A selects all (Qt's Control is the key the handler calls Command), then x replaces it.
  key(Qt::Key_Control, true, {}, Qt::ControlModifier);
  type(Qt::Key_A, QString(QChar(0x01)), Qt::ControlModifier);
  key(Qt::Key_Control, false);
  type(Qt::Key_X, "x");
  EXPECT_TRUE(waitForText("x")) << m_edit.text().toStdString();

  // Shift held when sharing stops goes up: the next letter is small.
  key(Qt::Key_Shift, true, {}, Qt::ShiftModifier);
  m_needs.setSharing(false);
  platform_remote_input::InputInjector::injector()->postKeyboardEvent(7, true);  // the X key
  platform_remote_input::InputInjector::injector()->postKeyboardEvent(7, false);
  EXPECT_TRUE(waitForText("xx")) << m_edit.text().toStdString();
}

TEST_F(X11RemoteControl, NothingIsTypedWhileTheUserHasRemoteControlOff) {
  PlatformPermissions::systemBackend()->setRemoteInputEnabledByUser(false);
  type(Qt::Key_Q, "q");
  PlatformPermissions::systemBackend()->setRemoteInputEnabledByUser(true);
  type(Qt::Key_W, "w");
  EXPECT_TRUE(waitForText("w")) << m_edit.text().toStdString();
}

}  // namespace x11_remote_control_test
