// The room's screen sharing action and the recordings of its meetings, against the protocol peer:
// alice's profile stack with the team room shared with bob. The real meeting recorder writes the
// files; what the room view hands it is read back with libavformat.
#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>

#include "view_util/FoldersConfig.h"
#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "platform/permissions/LinuxPermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/permissions/VirtualPermissionsBackend.h"
#include "protocol/NetworkMessageType.h"
#include "support/LocalFileTrap.h"
#include "support/LogCapture.h"
#include "tests/media/media_recorder/RecordingTestSupport.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SessionEnvironment.h"
#include "tests/support/XvfbServer.h"
#include "tests/views/text_message_pane/HistoryPaneTestSupport.h"
#include "model/Model.h"
#include "views/meeting_recorder/MeetingRecorder.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/room_widget/impl/MeetingRecordingHandler.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/ShareScreenAction.h"
#include "views/room_widget/impl/Texts.h"
#include "views/room_widget/impl/WidgetContentGrabber.h"
#include "views/room_widget/impl/room_tool_bar/ScreenSharerHolder.h"
#include "views/room_widget/impl/recorded_meeting_dialog/RecordedMeetingDialog.h"
#include "views/room_widget/impl/recorded_meeting_dialog/RoomSelectorWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mconfirmation_box/MConfirmationBox.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace meeting_recording_peer_test {
namespace {

using room_widget_impl::HandlerInstancesHolder;
using room_widget_impl::MeetingRecordingHandler;
using room_widget_impl::RecordedMeetingDialog;
using room_widget_impl::RoomWidgetImpl;
using room_widget_impl::ShareScreenAction;
using room_widget_impl::WidgetContentGrabber;
namespace texts = room_widget_impl::texts;
using room_widget_impl::recorded_meeting_dialog::RoomItemWidget;
using room_widget_impl::recorded_meeting_dialog::RoomSelectorWidget;
using view_util_test::nextTurns;

// Stands in for the system's file opener. Once registered with QDesktopServices for the "file"
// scheme, it receives the URLs that would otherwise start a player or a file manager and keeps
// their local paths in the order they came. The handler is invoked by slot name through the
// meta-object, so open has to stay a slot and the class needs Q_OBJECT.
class MeetingFileOpenRecorder : public QObject {
  Q_OBJECT

 public:
  QStringList opened;

 public slots:
  void open(const QUrl& url) { opened.append(url.toLocalFile()); }
};

// Searches direct children only, so a grabber inside a nested widget does not count. The tests
// read null as "no recording is painting this widget now".
WidgetContentGrabber* grabberOf(QWidget* widget) {
  return widget->findChild<WidgetContentGrabber*>(QString(), Qt::FindDirectChildrenOnly);
}

// What the coarse timer would do after one interval.
void fireGrabber(WidgetContentGrabber* grabber) {
  // The event must carry the grabber's own timer id, since a foreign id paints nothing. sendEvent
  // delivers before it returns, so the picture has been emitted by the next line and no test waits
  // for the real interval.
  QTimerEvent event(grabber->timerId());
  QCoreApplication::sendEvent(grabber, &event);
}

// Fixture for a logged-in profile whose recordings go to a temporary folder. Tests open rooms with
// openRoom, drive the recorder directly and find the resulting dialogs by searching the
// application's widgets, because they hold no pointer to what the room view creates.
class MeetingRecordingPeerTest : public history_pane_test::HistoryPaneFixture {
 protected:
  void SetUp() override {
    HistoryPaneFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    room_widget::registerRoomWidget();
    startAndLogin();
    // The folder settings are read, changed in one value and saved back, so the recorder's files
    // land under the temporary directory and disappear with the fixture.
    FoldersConfig folders = FoldersConfig::getFrom(stack->viewContext->profile());
    folders.setMeetingRecordsDirPath(dir.filePath(QStringLiteral("records")));
    folders.saveTo(stack->viewContext->profile());
    nextTurns();
    recorder = MeetingRecorder::instance(stack->viewContext);
    stack->mainWindow()->resize(640, 480);
    stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
    stack->mainWindow()->show();
    QApplication::setActiveWindow(stack->mainWindow());
  }

  // Takes down tool widgets first, then rooms, and only then the base fixture with the stack they
  // were created on.
  void TearDown() override {
    // Deleting one tool widget may take another with it, so the list is copied into QPointers
    // before anything is deleted. An entry that has already gone reads as null, and deleting null
    // does nothing.
    QList<QPointer<ToolWidget>> tools;
    for (ToolWidget* tool : toolWidgets()) tools.append(tool);
    for (const QPointer<ToolWidget>& tool : tools) delete tool.data();
    // A test may have deleted a room itself, as the one with a second widget of the same room
    // does; its QPointer is null by then.
    for (const QPointer<RoomWidgetImpl>& room : rooms) delete room.data();
    nextTurns();
    // The slots outlive a single test, and a screenSharer set by a test captures that test's
    // locals by reference. Assigning a fresh value drops the lambda before another room could call
    // it.
    RoomWidgetSlots::instance() = RoomWidgetSlots();
    // Null removes a virtual backend that a test installed, so its permission answers do not leak
    // into the next test.
    PlatformPermissions::setBackend(nullptr);
    HistoryPaneFixture::TearDown();
  }

  // Creates the room through the same factory call whatever the id, shows it at 400x300 and
  // remembers it for TearDown. The size matters: tests compare recorded pictures with it.
  RoomWidgetImpl* openRoom(qint64 roomId = kTeamRoom) {
    auto* room = dynamic_cast<RoomWidgetImpl*>(RoomWidget::createImpl(roomId, stack->viewContext, stack->mainWidget()));
    EXPECT_NE(room, nullptr);
    room->setGeometry(0, 0, 400, 300);
    room->show();
    rooms.append(room);
    nextTurns();
    return room;
  }

  // Goes through all widgets of the application instead of the main window's children, so a tool
  // widget is found wherever it has been parented. Hidden ones are included.
  static QList<ToolWidget*> toolWidgets() {
    QList<ToolWidget*> found;
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* tool = qobject_cast<ToolWidget*>(widget)) found.append(tool);
    return found;
  }

  template <typename Content>
  static Content* shownContent() {
    // The first match wins and the order of allWidgets is not defined, so a test that records
    // several times deletes the earlier dialog before it looks for the next one.
    for (ToolWidget* tool : toolWidgets())
      if (auto* content = qobject_cast<Content*>(tool->centralWidget())) return content;
    return nullptr;
  }

  // Records a short meeting of the room with the given number of the room's pictures; the answer
  // is the recorded file.
  QString recordMeeting(RoomWidgetImpl* room, int pictures) {
    // The spy has to exist before stop, because the finished signal is expected by the time stop
    // returns, without a turn of the event loop.
    QSignalSpy finished(recorder, &MeetingRecorder::recordingToFileFinished);
    recorder->start(room->roomId());
    EXPECT_EQ(recorder->state(), MeetingRecorder::Recording);
    WidgetContentGrabber* grabber = grabberOf(room);
    EXPECT_NE(grabber, nullptr);
    if (!grabber) return QString();
    // One timer event gives one picture, so the caller's number is also the number of pictures
    // offered to the recorder, however long the loop takes.
    for (int i = 0; i < pictures; ++i) fireGrabber(grabber);
    recorder->stop(room->roomId());
    EXPECT_EQ(finished.size(), 1);
    // The second argument of the signal is the file path. An empty string tells the caller that no
    // file was finished.
    return finished.isEmpty() ? QString() : finished.first().at(1).toString();
  }

  // The box popped up over the dialog (the overlay takes it over from its parent).
  template <typename Box>
  static QList<Box*> shownBoxes() {
    // Boxes are looked for after pending events have run, and hidden ones are skipped, so a menu
    // that merely exists is not mistaken for an open box.
    nextTurns();
    QList<Box*> boxes;
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* box = qobject_cast<Box*>(widget); box && box->isVisible()) boxes.append(box);
    return boxes;
  }
  // The search covers the whole application whichever widget is passed, since the box is no longer
  // the dialog's child. More than one visible box fails the test; none gives null, which callers
  // check where the box matters.
  template <typename Box>
  static Box* boxOver(QWidget*) {
    const QList<Box*> boxes = shownBoxes<Box>();
    EXPECT_LE(boxes.size(), 1);
    return boxes.isEmpty() ? nullptr : boxes.first();
  }

  // Both counters run over the whole test and are never reset here. Sending one recording adds one
  // message and one attachment, so a second sending is recognised by both reaching 2.
  int sentMessages() const { return peer->receivedCount(NetworkMessageType::CreateTextMessageRequest); }
  int sentAttachments() const { return peer->receivedCount(NetworkMessageType::CreateAttachmentRequest); }

  QTemporaryDir dir;
  MeetingRecorder* recorder = nullptr;
  // QPointers, so that rooms deleted by a test or by their parent are noticed and not deleted
  // twice.
  QList<QPointer<RoomWidgetImpl>> rooms;
};

TEST(WidgetContentGrabberTest, PaintsTheWidgetAtMostThirtyTimesASecondFollowingItsSize) {
  struct Case {
    int framesPerSecond;
    int interval;
  };
  // The grabber is given milliseconds from an integer division and keeps at least 33 of them. 25 a
  // second gives 40 and stays, 10 gives 100 and stays, while 60 gives 16 and 1000 gives 1, and
  // both are raised to 33.
  for (const Case& c : {Case{25, 40}, Case{60, 33}, Case{10, 100}, Case{1000, 33}}) {
    QWidget host;
    WidgetContentGrabber grabber(&host, 1000 / c.framesPerSecond, nullptr);
    EXPECT_EQ(grabber.interval(), c.interval) << c.framesPerSecond;
    EXPECT_NE(grabber.timerId(), 0);
  }

  // On the heap, because the widget is deleted halfway through while the grabber lives on.
  auto* widget = new QWidget();
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  // One flat colour makes a single pixel in the middle enough to prove that the background was
  // painted.
  palette.setColor(QPalette::Window, QColor(10, 200, 30));
  widget->setPalette(palette);
  widget->resize(120, 70);
  WidgetContentGrabber grabber(widget, 40, nullptr);
  QSignalSpy grabbed(&grabber, &WidgetContentGrabber::widgetContentGrabbed);
  // An id that cannot be the grabber's own: a QObject may receive events of several timers, and
  // the handler has to tell them apart.
  QTimerEvent foreign(grabber.timerId() + 1000);
  QCoreApplication::sendEvent(&grabber, &foreign);
  EXPECT_EQ(grabbed.size(), 0) << "another timer paints nothing";

  fireGrabber(&grabber);
  widget->resize(90, 50);
  fireGrabber(&grabber);
  // The third picture is taken without a widget. The grabber still emits one, so the picture
  // stream does not stop when the room closes in mid-recording.
  delete widget;
  fireGrabber(&grabber);
  ASSERT_EQ(grabbed.size(), 3);
  const QImage first = grabbed.at(0).at(0).value<QImage>();
  EXPECT_EQ(first.size(), QSize(120, 70));
  EXPECT_EQ(first.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(first.pixelColor(60, 35), QColor(10, 200, 30)) << "the window background is painted";
  EXPECT_EQ(grabbed.at(1).at(0).value<QImage>().size(), QSize(90, 50));
  const QImage afterTheWidget = grabbed.at(2).at(0).value<QImage>();
  EXPECT_EQ(afterTheWidget.size(), QSize(90, 50));
  // Pixel value 0 is fully transparent black: the picture keeps the last known size of 90x50 but
  // shows nothing of the deleted widget.
  EXPECT_EQ(afterTheWidget.pixel(45, 25), 0u);

  // With no widget from the start there is no last size to repeat, so the picture falls back to
  // 160x90.
  WidgetContentGrabber orphan(nullptr, 40, nullptr);
  QSignalSpy orphanGrabbed(&orphan, &WidgetContentGrabber::widgetContentGrabbed);
  fireGrabber(&orphan);
  ASSERT_EQ(orphanGrabbed.size(), 1);
  EXPECT_EQ(orphanGrabbed.first().at(0).value<QImage>().size(), QSize(160, 90));
}

TEST_F(MeetingRecordingPeerTest, TheRoomIsPaintedIntoTheRecordingAndTheFinishedFileOpensTheDialog) {
  RoomWidgetImpl* room = openRoom();
  EXPECT_EQ(grabberOf(room), nullptr);
  // The holder is a direct child of the recorder and hands out one handler per room. The handler
  // knows the room's current widget and is the link between recorder and view.
  auto* holder = recorder->findChild<HandlerInstancesHolder*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(holder, nullptr);
  MeetingRecordingHandler* handler = holder->getHandlerForRoom(kTeamRoom);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->roomWidget(), room);

  recorder->start(kTeamRoom);
  WidgetContentGrabber* grabber = grabberOf(room);
  ASSERT_NE(grabber, nullptr);
  EXPECT_EQ(grabber->interval(), 40) << "25 pictures a second";
  // The spy sees pictures from here on. Three are taken at 400x300 and three after the resize, so
  // index 2 is the last of the old size and index 5 the last of the new one.
  QSignalSpy grabbed(grabber, &WidgetContentGrabber::widgetContentGrabbed);
  for (int i = 0; i < 3; ++i) fireGrabber(grabber);
  room->resize(320, 200);
  for (int i = 0; i < 3; ++i) fireGrabber(grabber);
  ASSERT_EQ(grabbed.size(), 6);
  EXPECT_EQ(grabbed.at(2).at(0).value<QImage>().size(), QSize(400, 300));
  EXPECT_EQ(grabbed.at(5).at(0).value<QImage>().size(), QSize(320, 200));
  writeScreenshot(grabbed.at(0).at(0).value<QImage>(), QStringLiteral("room_widget_recorded_picture"));

  QSignalSpy finished(recorder, &MeetingRecorder::recordingToFileFinished);
  recorder->stop(kTeamRoom);
  // The grabber is gone as soon as stop returns, whereas the dialog is looked for after the event
  // loop has turned.
  EXPECT_EQ(grabberOf(room), nullptr);
  ASSERT_EQ(finished.size(), 1);
  const QString path = finished.first().at(1).toString();
  nextTurns();
  auto* dialog = shownContent<RecordedMeetingDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->roomId(), kTeamRoom);
  EXPECT_EQ(dialog->filePath(), path);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Recorded in room Team"));
  EXPECT_TRUE(dialog->infoLabel()->text().contains(QStringLiteral("The meeting was recorded to the file:")));
  EXPECT_TRUE(dialog->infoLabel()->text().contains(QFileInfo(path).fileName()));
  auto* tool = qobject_cast<ToolWidget*>(dialog->parentWidget());
  ASSERT_NE(tool, nullptr);
  // The key is made of the dialog's kind, the profile and the room, so dialogs of different rooms
  // or profiles have different keys.
  EXPECT_EQ(tool->toolWidgetKey(), ToolWidgetKey(QStringLiteral("RecordedMeetingDialog"),
                                                 stack->viewContext->profile()->profileName(), kTeamRoom));
  EXPECT_TRUE(tool->isClosableIfInOverlay());
  EXPECT_TRUE(tool->isTitleBarVisible());
  writeScreenshot(stack->mainWindow(), QStringLiteral("room_widget_recorded_meeting_dialog"));

  const recording_test_support::FileReadBack read = recording_test_support::readBack(path);
  ASSERT_TRUE(read.opened);
  const recording_test_support::StreamReadBack* video = recording_test_support::streamOfType(read, AVMEDIA_TYPE_VIDEO);
  ASSERT_NE(video, nullptr);
  // Six pictures went in and six frames must come out, even though the picture size changed after
  // the third.
  EXPECT_EQ(video->frames, 6) << "every picture of the room reached the recorder";
}

TEST_F(MeetingRecordingPeerTest, GrabbingFollowsTheRecordedRoomItsLatestWidgetAndTheVideoSwitch) {
  RoomWidgetImpl* team = openRoom();
  RoomWidgetImpl* side = openRoom(kSideRoom);

  // Another room is recorded: this room paints nothing and gets no dialog.
  recorder->start(kSideRoom);
  EXPECT_EQ(grabberOf(team), nullptr);
  ASSERT_NE(grabberOf(side), nullptr);
  recorder->stop(kSideRoom);
  nextTurns();
  ASSERT_NE(shownContent<RecordedMeetingDialog>(), nullptr);
  EXPECT_EQ(shownContent<RecordedMeetingDialog>()->roomId(), kSideRoom);
  // Removed by hand, or a later shownContent could return this dialog of the side room instead of
  // the one being checked.
  delete shownContent<RecordedMeetingDialog>();
  nextTurns();

  // A second widget of the recorded room takes over the painting.
  MeetingRecorder::VideoStreamConfig config = recorder->getVideoStreamConfig();
  // 60 pictures a second would mean 16 ms, below the grabber's floor, hence the 33 expected below.
  // The config is set between recordings, before the next start.
  config.frameRate = 60;
  ASSERT_TRUE(recorder->setVideoStreamConfig(config));
  recorder->start(kTeamRoom);
  ASSERT_NE(grabberOf(team), nullptr);
  EXPECT_EQ(grabberOf(team)->interval(), 33);
  RoomWidgetImpl* second = openRoom();
  ASSERT_NE(grabberOf(second), nullptr);
  EXPECT_EQ(grabberOf(team), nullptr) << "one picture stream per recording";
  MeetingRecordingHandler* handler =
      recorder->findChild<HandlerInstancesHolder*>(QString(), Qt::FindDirectChildrenOnly)->getHandlerForRoom(kTeamRoom);
  EXPECT_EQ(handler->roomWidget(), second);
  delete second;
  // Painting is not handed back to the first widget when the latest one goes: the handler simply
  // has no room widget, and the recording can still be stopped.
  EXPECT_EQ(handler->roomWidget(), nullptr);
  recorder->stop(kTeamRoom);
  nextTurns();
  delete shownContent<RecordedMeetingDialog>();
  nextTurns();

  // Sound only: nothing is painted, the finished file still opens the dialog.
  config.enabled = false;
  ASSERT_TRUE(recorder->setVideoStreamConfig(config));
  recorder->start(kTeamRoom);
  EXPECT_EQ(grabberOf(team), nullptr);
  recorder->stop(kTeamRoom);
  nextTurns();
  ASSERT_NE(shownContent<RecordedMeetingDialog>(), nullptr);
  // With video switched off the result is a sound file, recognised by its extension.
  EXPECT_TRUE(shownContent<RecordedMeetingDialog>()->filePath().endsWith(QStringLiteral(".aac")));
}

TEST_F(MeetingRecordingPeerTest, ARoomOpenedDuringItsRecordingJoinsAtOnce) {
  // The recording starts with no widget for the room, so the grabber has to be made when the room
  // opens and not by the recorder's start.
  recorder->start(kTeamRoom);
  RoomWidgetImpl* room = openRoom();
  WidgetContentGrabber* grabber = grabberOf(room);
  ASSERT_NE(grabber, nullptr);
  fireGrabber(grabber);
  fireGrabber(grabber);
  recorder->stop(kTeamRoom);
  nextTurns();
  auto* dialog = shownContent<RecordedMeetingDialog>();
  ASSERT_NE(dialog, nullptr);
  const recording_test_support::FileReadBack read = recording_test_support::readBack(dialog->filePath());
  const recording_test_support::StreamReadBack* video = recording_test_support::streamOfType(read, AVMEDIA_TYPE_VIDEO);
  ASSERT_NE(video, nullptr);
  // Exactly the two pictures fired after the room appeared; nothing is filled in for the time
  // before it.
  EXPECT_EQ(video->frames, 2);
}

TEST_F(MeetingRecordingPeerTest, TheDialogSendsPlaysShowsAndDeletesTheRecording) {
  RoomWidgetImpl* room = openRoom();
  const QString path = recordMeeting(room, 3);
  ASSERT_TRUE(QFileInfo::exists(path));
  nextTurns();
  // A QPointer, because the test goes on to check that the dialog survives sending and cancelling
  // but is destroyed once the file is deleted.
  QPointer<RecordedMeetingDialog> dialog = shownContent<RecordedMeetingDialog>();
  ASSERT_NE(dialog, nullptr);

  // To the recorded room, after a confirmation; the dialog stays.
  QTest::mouseClick(dialog->sendToRecordedRoomButton(), Qt::LeftButton);
  auto* confirm = boxOver<MConfirmationBox>(dialog);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->body()->label()->text(),
            QStringLiteral("Meeting recording will be sent to room \"Team\".\r\nAre you sure?"));
  writeScreenshot(stack->mainWindow(), QStringLiteral("room_widget_recorded_meeting_send_confirmation"));
  confirm->yesAction()->trigger();
  // The requests reach the peer asynchronously, so the counts are waited for and not read at once.
  EXPECT_TRUE(waitFor([&] { return sentMessages() == 1 && sentAttachments() == 1; }));
  ASSERT_FALSE(dialog.isNull());

  // To another room chosen in the selector: cancelling sends nothing.
  const QString bobName = stack->viewContext->model()->roomDisplayName(kSideRoom);
  EXPECT_EQ(bobName, QStringLiteral("bob"));
  // Cancelling runs first: the counts must stay at 1 from the sending above, and then the
  // confirmed round brings them to 2. The other way round, a wrong sending on cancel would be
  // harder to tell apart.
  for (bool isConfirmed : {false, true}) {
    QTest::mouseClick(dialog->sendToOtherRoomButton(), Qt::LeftButton);
    nextTurns();
    // The dialog is disabled while the selector is open, which keeps its other buttons from being
    // used meanwhile, and is enabled again once a room is picked.
    EXPECT_FALSE(dialog->isEnabled());
    QPointer<RoomSelectorWidget> selector = shownContent<RoomSelectorWidget>();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->windowTitle(), QStringLiteral("Select room"));
    QList<qint64> offered;
    RoomItemWidget* sideItem = nullptr;
    for (RoomItemWidget* item : selector->findChildren<RoomItemWidget*>()) {
      offered.append(item->roomId());
      if (item->roomId() == kSideRoom) sideItem = item;
    }
    // The recorded room is offered as well, and first; the comparison checks the order as well as
    // the content.
    EXPECT_EQ(offered, QList<qint64>({kTeamRoom, kSideRoom}));
    if (!isConfirmed) writeScreenshot(stack->mainWindow(), QStringLiteral("room_widget_recorded_meeting_room_selector"));
    ASSERT_NE(sideItem, nullptr);
    QTest::mouseClick(sideItem, Qt::LeftButton, {}, QPoint(2, 2));
    nextTurns();
    // Picking a room destroys the selector before the question is answered, so a cancelled
    // question leads back to the dialog and the selector must be opened anew.
    EXPECT_TRUE(selector.isNull());
    EXPECT_TRUE(dialog->isEnabled());
    confirm = boxOver<MConfirmationBox>(dialog);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->body()->label()->text(), QStringLiteral("Meeting recording will be sent to room \"%1\".\r\nAre you sure?")
                                           .arg(bobName));
    (isConfirmed ? confirm->yesAction() : confirm->cancelAction())->trigger();
    nextTurns();
    if (isConfirmed) {
      EXPECT_TRUE(waitFor([&] { return sentMessages() == 2 && sentAttachments() == 2; }));
    } else {
      EXPECT_EQ(sentMessages(), 1);
    }
    ASSERT_FALSE(dialog.isNull());
  }

  // Playing and showing go to the system.
  MeetingFileOpenRecorder system;
  // URL handlers are global to the process and hold a plain pointer to the receiver. The guard is
  // declared after system, so it is run first and the handler is unset before the receiver is
  // destroyed.
  QDesktopServices::setUrlHandler("file", &system, "open");
  const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler("file"); });
  QTest::mouseClick(dialog->openWithDefaultPlayerButton(), Qt::LeftButton);
  EXPECT_EQ(system.opened, QStringList({path}));
  QTest::mouseClick(dialog->showInFolderButton(), Qt::LeftButton);
  // Without a file manager on the session bus the folder goes to the system.
  if (system.opened.size() > 1) {
    // The folder is passed on, not the file, so a player is not started by the button that shows
    // the location.
    EXPECT_EQ(system.opened.last(), QFileInfo(path).absolutePath());
  }

  // Deleting asks first; the dialog leaves with the file.
  QTest::mouseClick(dialog->deleteRecordButton(), Qt::LeftButton);
  confirm = boxOver<MConfirmationBox>(dialog);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->body()->label()->text(),
            QStringLiteral("Meeting recording will be permanently deleted.\r\nAre you sure?"));
  confirm->cancelAction()->trigger();
  nextTurns();
  // Cancelling must leave the file alone, and the dialog stays usable: the same button is clicked
  // again below.
  EXPECT_TRUE(QFileInfo::exists(path));
  QTest::mouseClick(dialog->deleteRecordButton(), Qt::LeftButton);
  boxOver<MConfirmationBox>(dialog)->yesAction()->trigger();
  nextTurns();
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(dialog.isNull());
}

// The room's name is other users' text: the question to send the recording shows it as written,
// and showing it opens none of the files that markup in it names.
TEST_F(MeetingRecordingPeerTest, TheSendQuestionShowsTheRoomsNameAsWrittenAndOpensNothing) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  // The name has two pieces of markup that make Qt's rich text load a local file, an image and a
  // table background, each pointing at one of the trap's paths. The two-argument arg fills both
  // places in one pass.
  const QString roomName =
      QStringLiteral("<b>x</b><img src=\"%1\"><table background=\"%2\"><tr><td>t</td></tr></table>")
          .arg(trap.fifoPath(), trap.filePath());
  peer->renameRoom(kTeamRoom, roomName);
  // The new name has to reach the model before the room is opened and recorded, since the question
  // quotes the name the client knows.
  ASSERT_TRUE(waitFor([&] { return stack->viewContext->model()->roomDisplayName(kTeamRoom) == roomName; }));
  RoomWidgetImpl* room = openRoom();
  recordMeeting(room, 1);
  nextTurns();
  QPointer<RecordedMeetingDialog> dialog = shownContent<RecordedMeetingDialog>();
  ASSERT_NE(dialog, nullptr);
  QTest::mouseClick(dialog->sendToRecordedRoomButton(), Qt::LeftButton);
  auto* confirm = boxOver<MConfirmationBox>(dialog);
  ASSERT_NE(confirm, nullptr);
  // Grabbing renders the label. Rich text would load its images at this point at the latest, so
  // the trap is checked after it and not before.
  confirm->body()->label()->grab();
  EXPECT_EQ(trap.check(), QStringList());
  EXPECT_EQ(confirm->body()->label()->textFormat(), Qt::PlainText);
  EXPECT_EQ(confirm->body()->label()->text(),
            QStringLiteral("Meeting recording will be sent to room \"%1\".\r\nAre you sure?").arg(roomName));
  confirm->cancelAction()->trigger();
  nextTurns();
}

TEST_F(MeetingRecordingPeerTest, AVanishedRecordingTurnsEveryButtonIntoTheErrorBox) {
  RoomWidgetImpl* room = openRoom();
  const QString path = recordMeeting(room, 1);
  nextTurns();
  QPointer<RecordedMeetingDialog> dialog = shownContent<RecordedMeetingDialog>();
  ASSERT_NE(dialog, nullptr);
  // The file goes while the dialog is already open, so each button has to look for it at the
  // moment of the click.
  ASSERT_TRUE(QFile::remove(path));
  MeetingFileOpenRecorder system;
  QDesktopServices::setUrlHandler("file", &system, "open");
  const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler("file"); });

  for (MButton* button : {dialog->sendToRecordedRoomButton(), dialog->sendToOtherRoomButton(),
                          dialog->openWithDefaultPlayerButton(), dialog->showInFolderButton(),
                          dialog->deleteRecordButton()}) {
    // A fresh capture per button, so that the message logged for one cannot satisfy the check for
    // the next.
    LogCapture log;
    QTest::mouseClick(button, Qt::LeftButton);
    nextTurns();
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Meeting recording file ") + path + QStringLiteral(" not found")))
        << button->text().toStdString();
    const QList<MMenu*> boxes = shownBoxes<MMenu>();
    ASSERT_EQ(boxes.size(), 1) << button->text().toStdString();
    // The error is told, not asked: a confirmation box here would mean that the button went on to
    // its usual question despite the missing file.
    EXPECT_EQ(qobject_cast<MConfirmationBox*>(boxes.first()), nullptr);
    EXPECT_TRUE(dialog->isEnabled());
    // Deleted instead of answered, because "Ok" would close the dialog that the remaining buttons
    // belong to. That path is tested once, after the loop.
    delete boxes.first();
    nextTurns();
  }
  // Nothing got past the file check: no selector opened, no path went to the system and no message
  // was sent.
  EXPECT_EQ(shownContent<RoomSelectorWidget>(), nullptr);
  EXPECT_TRUE(system.opened.isEmpty());
  EXPECT_EQ(sentMessages(), 0);

  // "Ok" closes the dialog.
  QTest::mouseClick(dialog->openWithDefaultPlayerButton(), Qt::LeftButton);
  MMenu* box = boxOver<MMenu>(dialog);
  ASSERT_NE(box, nullptr);
  writeScreenshot(stack->mainWindow(), QStringLiteral("room_widget_recorded_meeting_missing_file"));
  QList<MAction*> actions = box->findChildren<MAction*>();
  MAction* ok = nullptr;
  for (MAction* action : actions)
    if (action->text() == QStringLiteral("Ok") || action->text() == QStringLiteral("OK")) ok = action;
  ASSERT_NE(ok, nullptr);
  ok->trigger();
  nextTurns();
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(MeetingRecordingPeerTest, APathWithoutAFolderIsShownWhole) {
  // The path has no slash, so there is no folder part to show. The label holds markup, so the
  // angle brackets of the name must appear escaped; the ">" in front of "clip" proves that the
  // name starts its paragraph with no stray folder or separator before it.
  RecordedMeetingDialog dialog(kTeamRoom, QStringLiteral("clip <1>.mp4"), stack->viewContext, nullptr);
  EXPECT_TRUE(dialog.infoLabel()->text().contains(QStringLiteral(">clip &lt;1&gt;.mp4</p>")))
      << dialog.infoLabel()->text().toStdString();
}

TEST_F(MeetingRecordingPeerTest, ShareScreenAsksTheSystemAndFollowsTheRoomsSharing) {
  // This room is opened while the screenSharer slot is still empty, and it gets no action. The
  // slot is filled below and a new room opened, which does get one.
  RoomWidgetImpl* withoutSharer = openRoom();
  EXPECT_EQ(withoutSharer->actions()->shareScreenAction(), nullptr) << "nothing to share with yet";

  int made = 0;
  // A plain QObject is enough for a sharer. It belongs to the parent that the room passes in, and
  // made counts how often sharing really began.
  RoomWidgetSlots::instance().screenSharer = [&](qint64, ViewContext*, QObject* parent) {
    ++made;
    return new QObject(parent);
  };
  RoomWidgetImpl* room = openRoom();
  auto* action = dynamic_cast<ShareScreenAction*>(room->actions()->shareScreenAction());
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("Share Screen"));
  EXPECT_TRUE(action->isCheckable());
  ASSERT_TRUE(waitFor([&] { return action->isEnabled() && action->isVisible(); }));

  auto permissions = std::make_shared<VirtualPermissionsBackend>();
  PlatformPermissions::setBackend(permissions);
  struct Case {
    bool screenRecording;
    bool remoteControl;
  };
  // The three combinations with at least one permission missing; the one with both granted follows
  // after the loop.
  for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
    permissions->setScreenCaptureAccess(c.screenRecording);
    permissions->setPostEventAccess(c.remoteControl);
    QString title;
    QString text;
    QStringList buttons;
    // The message box blocks inside trigger, so it is read and accepted by a timer that fires in
    // the box's own event loop. Without it the test would hang on the first refusal.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        title = box->windowTitle();
        text = box->text();
        for (QAbstractButton* button : box->buttons()) buttons.append(button->text());
        box->accept();
      }
    });
    closer.start(0);
    action->trigger();
    closer.stop();
    EXPECT_EQ(title, QStringLiteral("Screen sharing access denied!")) << c.screenRecording << c.remoteControl;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Screen sharing access denied!\n")));
    // The system's privacy settings are what is missing.
    EXPECT_TRUE(text.endsWith(QStringLiteral("To enable screen sharing add or check Quelda application in \"Screen "
                                             "Recording\" and \"Accessibility\" privacy settings and restart "
                                             "application.")))
        << text.toStdString();
    EXPECT_EQ(buttons, QStringList{TrCommon::ok()}) << "the client's Ok, not Qt's";
    // Triggering a checkable action toggles it, so after a refusal the check mark has to be taken
    // back.
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(made, 0);
  }

  permissions->setScreenCaptureAccess(true);
  permissions->setPostEventAccess(true);
  action->trigger();
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(action->isChecked());
  ASSERT_NE(room->screenSharerHolder()->screenSharer(), nullptr);
  // The same action stops the sharing: the second trigger empties the holder and does not create
  // another sharer.
  action->trigger();
  EXPECT_EQ(room->screenSharerHolder()->screenSharer(), nullptr);
  EXPECT_FALSE(action->isChecked());

  // A sharing that ends by itself clears the check mark.
  action->trigger();
  ASSERT_TRUE(action->isChecked());
  // The sharer is deleted from outside, without the action being triggered, so the action must
  // learn of it through the holder.
  delete room->screenSharerHolder()->screenSharer();
  EXPECT_FALSE(action->isChecked());
}

// On this desktop sharing needs what captures the screen (an X server that answers, or a Wayland
// portal's screen cast), not the user's consent to remote control, and a refusal says which is
// missing.
TEST_F(MeetingRecordingPeerTest, ShareScreenNeedsAScreenToCaptureButNotRemoteControl) {
  XvfbServer server;
  // A live X server of its own gives the test a display that answers, independent of the desktop
  // it is run on.
  START_XVFB_OR_SKIP(server, "640x480x24", 0);
  int made = 0;
  RoomWidgetSlots::instance().screenSharer = [&](qint64, ViewContext*, QObject* parent) {
    ++made;
    return new QObject(parent);
  };
  RoomWidgetImpl* room = openRoom();
  auto* action = dynamic_cast<ShareScreenAction*>(room->actions()->shareScreenAction());
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(waitFor([&] { return action->isEnabled() && action->isVisible(); }));

  // With the virtual backend out of the way the real Linux backend decides. It is a shared object,
  // so what is set on it here has to be undone by the guard below.
  PlatformPermissions::setBackend(nullptr);
  const std::shared_ptr<LinuxPermissionsBackend> system = PlatformPermissions::systemBackend();
  // Input control would be possible but the user has not allowed it, in all the cases. The first
  // case still has to start sharing, which shows that consent to remote control is not required.
  system->setInputBackendAvailable(true);
  system->setRemoteInputEnabledByUser(false);
  system->setScreenCastAvailable(false);
  const auto restore = qScopeGuard([&] {
    system->setInputBackendAvailable(false);
    // An empty optional takes back the forced answer about the screen cast, so that it no longer
    // applies to later tests.
    system->setScreenCastAvailable(std::nullopt);
  });
  SessionEnvironment environment;

  const QByteArray live = server.display().toLatin1();
  struct Case {
    const char* name;
    QByteArray sessionType, waylandDisplay, display;
    QString refusal;  // empty: sharing starts
  };
  // "x_server_gone" has a display name that nobody answers, so testing for a non-empty name is not
  // enough. "wayland_without_portal" is given the live display, so its refusal can only come from
  // the missing portal and not from a missing X server.
  const QList<Case> cases = {
      {"x11_control_off", "x11", "", live, {}},
      {"no_display", "x11", "", "", texts::screenSharingNeedsXServer()},
      {"x_server_gone", "", "", SessionEnvironment::kDeadDisplay, texts::screenSharingNeedsXServer()},
      {"wayland_without_portal", "wayland", "wayland-0", live, texts::screenSharingNeedsScreenCastPortal()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The environment changes while the room and its action stay the same, so the permission has
    // to be judged anew at each trigger.
    environment.set(c.sessionType, c.waylandDisplay, c.display);
    QString text;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = box->text();
        writeScreenshot(box, QStringLiteral("share_screen_refused_") + QLatin1String(c.name));
        box->accept();
      }
    });
    closer.start(0);
    // made grows over the cases, so each case compares with the count just before its own trigger.
    const int madeBefore = made;
    action->trigger();
    closer.stop();
    if (c.refusal.isEmpty()) {
      EXPECT_TRUE(text.isEmpty()) << text.toStdString();
      EXPECT_EQ(made, madeBefore + 1);
      ASSERT_TRUE(action->isChecked());
      action->trigger();  // stops again
    } else {
      EXPECT_EQ(text, texts::screenSharingAccessDenied() + QLatin1Char('\n') + c.refusal);
      EXPECT_EQ(made, madeBefore);
    }
    // Holds for both outcomes: a refused sharing never stays checked, and one that started has
    // been stopped again, which leaves the action ready for the next case.
    EXPECT_FALSE(action->isChecked());
  }
}

}  // namespace
}  // namespace meeting_recording_peer_test

#include "MeetingRecordingPeerTest.moc"
