// The controlling viewer's input events: their byte form, and what reaches the desktop.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

#include "LogCapture.h"
#include "QtPrinters.h"
#include "core/serialization/ArgList.h"
#include "media/screen_remote_control/RemoteInputHandlerNeeds.h"
#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "media/screen_remote_control/impl/SystemRemoteInputHandler.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/permissions/VirtualPermissionsBackend.h"
#include "platform/remote_input/InputInjector.h"

namespace remote_input_test {

using platform_remote_input::KeyboardLayout;
using platform_remote_input::RecordingInputInjector;
using screen_remote_control_impl::SystemRemoteInputHandler;

// Writes an event and reads it back through the common factory, taking ownership of the result.
// The dynamic_cast gives null when the factory built another kind, which the expectation reports
// without ending the test.
template <typename T>
std::unique_ptr<T> roundTrip(const T& event) {
  RemoteViewerInputEvent* read = RemoteViewerInputEvent::createFromByteArray(event.toByteArray());
  EXPECT_NE(dynamic_cast<T*>(read), nullptr);
  return std::unique_ptr<T>(dynamic_cast<T*>(read));
}

TEST(RemoteViewerInputEventTest, EachKindReadsBackEqual) {
  const RemoteViewerMouseEvent mouse(42, QPoint(100, 200), Qt::LeftButton);
  ArgList expected;
  expected.appendInt64(42);
  expected.appendPoint(QPoint(100, 200));
  expected.appendUInt32(1);
  // The byte form is one byte for the kind, 1 for a mouse event, followed by the argument list.
  // Building the list by hand pins the order and the integer widths that both ends must share.
  EXPECT_EQ(mouse.toByteArray(), QByteArray(1, '\x01') + expected.data());
  const auto readMouse = roundTrip(mouse);
  EXPECT_EQ(readMouse->viewerId(), 42);
  EXPECT_EQ(readMouse->mousePos(), QPoint(100, 200));
  EXPECT_EQ(readMouse->buttons(), Qt::LeftButton);
  EXPECT_EQ(mouse.toString(), "RemoteViewerMouseEvent[viewerId=42,mousePos=(100,200),buttons=LeftButton]");

  const RemoteViewerKeyboardEvent key(7, Qt::Key_A, Qt::ShiftModifier, QChar('A'), true);
  const auto readKey = roundTrip(key);
  EXPECT_EQ(readKey->key(), int(Qt::Key_A));
  EXPECT_EQ(readKey->modifiers(), Qt::ShiftModifier);
  EXPECT_EQ(readKey->text(), QChar('A'));
  EXPECT_TRUE(readKey->isPressed());
  EXPECT_EQ(key.toString(), "RemoteViewerKeyboardEvent[viewerId=7,key=65,modifiers=ShiftModifier,text='A',isPressed=true]");

  const auto readWheel = roundTrip(RemoteViewerWheelEvent(7, -120, 0));
  EXPECT_EQ(readWheel->verticalAngleDelta(), -120);
  EXPECT_EQ(readWheel->horizontalAngleDelta(), 0);
  EXPECT_EQ(readWheel->toString(), "RemoteViewerWheelEvent[viewerId=7,verticalAngleDelta=(-120,horizontalAngleDelta=0]");
}

TEST(RemoteViewerInputEventTest, BadDataIsLoggedAndGivesNothing) {
  // Three arguments as a mouse event has them, but with text where the point belongs, so the count
  // is right and the type is wrong.
  ArgList stringForPoint;
  stringForPoint.appendInt64(1);
  stringForPoint.appendString("100,200");
  stringForPoint.appendUInt32(0);
  struct Case {
    const char* name;
    QByteArray data;
    QString logged;
  };
  // Kinds 1 to 3 exist, so 0 and 4 are the nearest values outside. The kind is read as a signed
  // byte, which is why 0xff is logged as -1. Losing the last two bytes makes the list itself
  // unreadable, which is reported differently from a readable list with the wrong arguments.
  const Case cases[] = {
      {"empty", QByteArray(), "No data"},
      {"type 0", QByteArray(1, '\0'), "Unknown RemoteViewerInputEvent type: 0"},
      {"type 4", QByteArray(1, '\x04'), "Unknown RemoteViewerInputEvent type: 4"},
      {"type 0xff", QByteArray(1, '\xff'), "Unknown RemoteViewerInputEvent type: -1"},
      {"keyboard without arguments", QByteArray(1, '\x02'), "Wrong args:"},
      {"string for the point", QByteArray(1, '\x01') + stringForPoint.data(), "Wrong args:"},
      {"truncated list", QByteArray(1, '\x03') + RemoteViewerWheelEvent(1, 2, 3).toArgs().data().chopped(2), "Bad data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each row, so that a message from an earlier row cannot satisfy this one.
    LogCapture log;
    EXPECT_EQ(RemoteViewerInputEvent::createFromByteArray(c.data), nullptr);
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logged)) << log.messages().join('\n').toStdString();
  }
}

// Plays the sharing side for the handler: it supplies the captured area and sends the two state
// signals on request.
class TestNeeds : public RemoteInputHandlerNeeds {
 public:
  TestNeeds() : RemoteInputHandlerNeeds(nullptr) {}
  QRect screenCaptureRect() const override { return rect; }
  void setSharing(bool on) { emit screenSharingEnabledChanged(on); }
  void setDragging(bool on) { emit draggingOrResizingStateChanged(on); }
  // Viewer positions count from this area's corner: (100, 50) from the viewer becomes (300, 350)
  // on the desktop.
  QRect rect{200, 300, 800, 600};
};

// A layout that is not ABC: the key with code 12 gives 'a' and 'A', the one with 0 gives 'q' and 'Q'.
std::shared_ptr<KeyboardLayout> swappedLayout(const QString& id) {
  auto layout = std::make_shared<KeyboardLayout>();
  layout->inputSourceId = id;
  // The braces zero the remaining slots. Slot 0 is the character without modifiers and slot 1 the
  // one with Shift; a zero slot gives no character, so Alt finds nothing on this layout.
  KeyboardLayout::Characters a{};
  a[0] = u'a';
  a[1] = u'A';
  KeyboardLayout::Characters q{};
  q[0] = u'q';
  q[1] = u'Q';
  layout->keys[12] = a;
  layout->keys[0] = q;
  return layout;
}

class RemoteInputHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    permissions = std::make_shared<VirtualPermissionsBackend>();
    permissions->setPostEventAccess(true);
    PlatformPermissions::setBackend(permissions);
    injector = std::make_shared<RecordingInputInjector>();
    // A layout other than ABC makes the handler look keys up by character instead of by its fixed
    // table.
    injector->setKeyboardLayout(swappedLayout("com.apple.keylayout.French"));
    platform_remote_input::InputInjector::setInjector(injector);
    handler = std::make_unique<SystemRemoteInputHandler>(&needs, nullptr);
  }
  void TearDown() override {
    // The handler goes first, while the recording injector is still installed, because its
    // destructor posts releases for whatever is still held.
    handler.reset();
    platform_remote_input::InputInjector::setInjector(nullptr);
    PlatformPermissions::setBackend(nullptr);
  }

  // The buttons are the full set held at that moment, not a change. The handler compares them with
  // the previous set to find presses and releases.
  void mouse(const QPoint& pos, Qt::MouseButtons buttons) { handler->remoteViewerInputEvent(RemoteViewerMouseEvent(1, pos, buttons)); }
  void key(int qtKey, bool pressed, QChar text = QChar(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    handler->remoteViewerInputEvent(RemoteViewerKeyboardEvent(1, qtKey, modifiers, text, pressed));
  }

  std::shared_ptr<VirtualPermissionsBackend> permissions;
  std::shared_ptr<RecordingInputInjector> injector;
  // Declared before the handler, which keeps a pointer to it, so it is destroyed after the
  // handler.
  TestNeeds needs;
  std::unique_ptr<SystemRemoteInputHandler> handler;
};

TEST_F(RemoteInputHandlerTest, MouseInsideTheAreaMovesPressesAndDrags) {
  // The first event becomes a move and a press. The second, with the left button held, becomes a
  // drag (6 instead of 5). The third is at the same place and adds two presses without a move, and
  // the empty set releases the three buttons in the order left, right, middle.
  mouse(QPoint(100, 50), Qt::LeftButton);
  mouse(QPoint(110, 60), Qt::LeftButton);
  mouse(QPoint(110, 60), Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
  mouse(QPoint(110, 60), Qt::NoButton);
  EXPECT_EQ(injector->takeEvents(), QStringList({"mouse 5 (300,350) b0", "mouse 1 (300,350) b0", "mouse 6 (310,360) b0",
                                                 "mouse 3 (310,360) b1", "mouse 25 (310,360) b2", "mouse 2 (310,360) b0",
                                                 "mouse 4 (310,360) b1", "mouse 26 (310,360) b2"}));

  // The first row and column and anything past the last ones are out of reach.
  const QPoint edges[] = {QPoint(0, 10), QPoint(10, 0), QPoint(800, 10), QPoint(10, 600), QPoint(-5, 10)};
  for (const QPoint& pos : edges) {
    mouse(pos, Qt::LeftButton);
  }
  EXPECT_TRUE(injector->takeEvents().isEmpty());
  // The last reachable point is (799, 599), which lands on (999, 899). That no release comes with
  // the move shows the refused presses above were not remembered as held.
  mouse(QPoint(799, 599), Qt::NoButton);
  EXPECT_EQ(injector->takeEvents(), QStringList({"mouse 5 (999,899) b0"}));
}

TEST_F(RemoteInputHandlerTest, KeysArePressedOnceAndReleasedWithTheCodeThatPressedThem) {
  key(Qt::Key_A, true, 'a');
  key(Qt::Key_A, true, 'a');  // auto-repeat
  key(Qt::Key_B, false, 'b');  // never pressed
  // The layout switches while A is down: A still goes up with the code that pressed it.
  injector->setKeyboardLayout(swappedLayout("com.apple.keylayout.ABC"));
  key(Qt::Key_A, false, 'a');
  // The test layout would give code 0 for 'q'; the 12 in the list shows that the fixed table was
  // used once the layout was ABC.
  key(Qt::Key_Q, true, 'q');  // on ABC the table decides, whatever the text
  EXPECT_EQ(injector->takeEvents(), QStringList({"key 12 down", "key 12 up", "key 12 down"}));
}

TEST_F(RemoteInputHandlerTest, KeyMapping) {
  struct Case {
    const char* name;
    int key;
    QChar text;
    Qt::KeyboardModifiers modifiers;
    int expected;
  };
  // An expected code of -1 means that the mapping fails. With the test layout 'q' is on key 0 and
  // 'A' on key 12 with Shift. The keypad modifier picks other codes for the same Qt key: Delete is
  // 51 on the main block and 65 on the keypad.
  const Case cases[] = {
      {"letter by character", Qt::Key_Q, 'q', Qt::NoModifier, 0},
      {"shifted character", Qt::Key_A, 'A', Qt::ShiftModifier, 12},
      {"character the layout lacks", Qt::Key_Z, 'z', Qt::NoModifier, -1},
      {"character under modifiers it lacks", Qt::Key_A, 'a', Qt::AltModifier, -1},
      {"delete erases backwards", Qt::Key_Delete, QChar(), Qt::NoModifier, 51},
      {"layout independent arrow", Qt::Key_Left, QChar(), Qt::NoModifier, 123},
      {"shift", Qt::Key_Shift, QChar(), Qt::ShiftModifier, 56},
      {"backtab without shift", Qt::Key_Backtab, QChar(), Qt::NoModifier, -1},
      {"backtab with shift", Qt::Key_Backtab, QChar(), Qt::ShiftModifier, 48},
      {"keypad 5", Qt::Key_5, '5', Qt::KeypadModifier, 87},
      {"keypad comma", Qt::Key_Comma, ',', Qt::KeypadModifier, -1},
      {"keypad delete", Qt::Key_Delete, QChar(), Qt::KeypadModifier, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The native code starts at 0, itself a valid key, so a failed mapping must write -1 and not
    // leave the field alone.
    RemoteInputHandler::KeyData data{c.key, 0, c.text};
    EXPECT_EQ(handler->mapQtKey(&data, c.modifiers), c.expected != -1);
    EXPECT_EQ(data.nativeKeyCode, c.expected);
  }
  LogCapture log;
  // The same failure through the whole handler: it is logged and no key is posted.
  key(Qt::Key_Z, true, 'z');
  EXPECT_TRUE(injector->takeEvents().isEmpty());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Failed to map qt key to local keyboard:"));
}

TEST_F(RemoteInputHandlerTest, WheelIsHalvedAndBounded) {
  // -120 is posted as -60, and integer halving takes 1 to 0. Four events leave three records, so
  // just one of the two small ones is posted. The extreme values end at half of MaxWheelAngleDelta
  // in their own direction.
  handler->remoteViewerInputEvent(RemoteViewerWheelEvent(1, -120, 0));
  handler->remoteViewerInputEvent(RemoteViewerWheelEvent(1, 1, 0));
  handler->remoteViewerInputEvent(RemoteViewerWheelEvent(1, 0, 0));
  handler->remoteViewerInputEvent(RemoteViewerWheelEvent(1, std::numeric_limits<int>::min(), 2'000'000'000));
  const int bound = screen_remote_control_impl::MaxWheelAngleDelta / 2;
  EXPECT_EQ(injector->takeEvents(),
            QStringList({"scroll -60 0", "scroll 0 0", QString("scroll %1 %2").arg(-bound).arg(bound)}));
}

TEST_F(RemoteInputHandlerTest, NothingIsPostedWithoutPermissionOrWhileDragged) {
  LogCapture log;
  permissions->setPostEventAccess(false);
  mouse(QPoint(10, 10), Qt::LeftButton);
  key(Qt::Key_Shift, true);
  EXPECT_TRUE(injector->takeEvents().isEmpty());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Remote control is disabled by system."));

  permissions->setPostEventAccess(true);
  needs.setDragging(true);
  mouse(QPoint(10, 10), Qt::LeftButton);
  EXPECT_TRUE(injector->takeEvents().isEmpty());
  needs.setDragging(false);
  mouse(QPoint(10, 10), Qt::LeftButton);
  // A move and a press. Had the click during the drag been remembered, the button would count as
  // held already and this event would give a single drag.
  EXPECT_EQ(injector->takeEvents().size(), 2);
}

// The system may grant posting (as Linux always does) while the user keeps remote control off.
TEST_F(RemoteInputHandlerTest, WithRemoteControlSwitchedOffNothingIsPostedAndWhatWasHeldGoesUp) {
  key(Qt::Key_Shift, true, QChar(), Qt::ShiftModifier);
  mouse(QPoint(10, 10), Qt::LeftButton);
  // Shift down, the move and the left press.
  ASSERT_EQ(injector->takeEvents().size(), 3);

  permissions->setRemoteInputEnabled(false);
  LogCapture log;
  key(Qt::Key_A, true, 'A', Qt::ShiftModifier);
  mouse(QPoint(20, 20), Qt::NoButton);
  handler->remoteViewerInputEvent(RemoteViewerWheelEvent(1, -120, 0));
  // The first refused event lets go of what was held, buttons before keys. The button goes up at
  // the last accepted position, (210, 310), and not at the refused (220, 320).
  EXPECT_EQ(injector->takeEvents(), QStringList({"mouse 2 (210,310) b0", "key 56 up"}));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Remote control is switched off on this desktop."));

  permissions->setRemoteInputEnabled(true);
  // Shift goes down again, since the release also cleared the record of held keys; otherwise this
  // would be taken for auto-repeat and dropped.
  key(Qt::Key_Shift, true, QChar(), Qt::ShiftModifier);
  EXPECT_EQ(injector->takeEvents(), QStringList({"key 56 down"}));
}

TEST_F(RemoteInputHandlerTest, StoppingSharingReleasesEverythingHeld) {
  key(Qt::Key_Shift, true, QChar(), Qt::ShiftModifier);
  key(Qt::Key_A, true, 'A', Qt::ShiftModifier);
  mouse(QPoint(10, 20), Qt::LeftButton | Qt::MiddleButton);
  injector->takeEvents();
  needs.setSharing(false);
  // Buttons are released at the last position, left before middle, then the letter before Shift.
  EXPECT_EQ(injector->takeEvents(), QStringList({"mouse 2 (210,320) b0", "mouse 26 (210,320) b2", "key 12 up", "key 56 up"}));
  // A repeated stop finds nothing held and posts nothing.
  needs.setSharing(false);
  EXPECT_TRUE(injector->takeEvents().isEmpty());

  // Whatever is still held when the handler goes is released too.
  key(Qt::Key_Shift, true, QChar(), Qt::ShiftModifier);
  injector->takeEvents();
  // The destructor does the same release. TearDown() resets the pointer again, which does nothing
  // on an empty one.
  handler.reset();
  EXPECT_EQ(injector->takeEvents(), QStringList({"key 56 up"}));
}

TEST_F(RemoteInputHandlerTest, TheDesktopBackEndRefusesToPost) {
  // Taking the recorder away brings back the platform's own injector, so injector() still returns
  // an object, one that reports itself unavailable.
  platform_remote_input::InputInjector::setInjector(nullptr);
  auto system = platform_remote_input::InputInjector::injector();
  EXPECT_FALSE(system->isAvailable());
  LogCapture log;
  // Posting regardless is answered with a log message, so a caller that does not ask isAvailable()
  // first leaves a trace.
  system->postKeyboardEvent(0, true);
  EXPECT_TRUE(log.contains("Remote input injection is not available on this desktop"));
}

}  // namespace remote_input_test
