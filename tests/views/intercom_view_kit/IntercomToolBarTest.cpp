// The intercom button and its floating tool bar: opening and closing with the room's switches,
// placement inside the host, level meters, the device panel button, the red style and the
// intercom right.
#include <QTest>

#include "look/MPalette.h"
#include "support/Screenshot.h"
#include "tests/views/intercom_view_kit/IntercomTestFixture.h"
#include "views/intercom_view_kit/ToggleIntercomButton.h"
#include "views/intercom_view_kit/impl/IntercomActions.h"
#include "views/intercom_view_kit/impl/IntercomToolBar.h"
#include "views/intercom_view_kit/impl/MeetingRecordingInfoWidget.h"
#include "views/meeting_recorder/MeetingRecorder.h"
#include "look/Glyphs.h"

namespace intercom_test {

using intercom_view_kit_impl::IntercomToolBar;
using intercom_view_kit_impl::IntercomToolBarOverlay;
using intercom_view_kit_impl::MButtonStyleTalkOrStream;
using intercom_view_kit_impl::SignalLevelOverlay;

namespace {

// The host fills the main widget; the button sits in a bar along its top.
struct IntercomButtonPlace {
  // The bar is a child of the host and starts at its top left corner, so until a test moves the
  // bar, a button's position in the bar is also its position in the host. The bar needs no show()
  // of its own, since it exists before the host is shown and appears with it.
  explicit IntercomButtonPlace(QWidget* mainWidget) : host(new QWidget(mainWidget)), bar(new QWidget(host)) {
    host->setGeometry(mainWidget->rect());
    bar->setGeometry(0, 0, host->width(), 40);
    host->show();
  }
  // Deleting the host deletes the bar and whatever is parented to either, which is why tests
  // create buttons with new and never delete them. Overlays and buttons on the stack are declared
  // after the place, so they are destroyed first and have left their parent by then.
  ~IntercomButtonPlace() { delete host; }

  QWidget* host;
  QWidget* bar;
};

}  // namespace

TEST_F(IntercomTest, CheckingTheButtonOpensTheToolBarAndTurnsListenAndWatchOn) {
  IntercomButtonPlace place(alice->mainWidget());
  auto* button = new ToggleIntercomButton(kRoom, alice->viewContext, place.host, place.bar);
  // These numbers carry the placement checks below: the centre is at x = 200 + 16 = 216 and the
  // lower edge at y = 4 + 32 = 36.
  button->setGeometry(200, 4, 32, 32);
  button->show();
  view_util_test::nextTurns();
  EXPECT_EQ(button->toolTip(), QStringLiteral("Intercom"));
  EXPECT_FALSE(button->isChecked());
  EXPECT_EQ(button->panel(), nullptr);

  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  // A click opens the panel within the click itself, so no event loop turn is needed before this
  // check.
  ASSERT_NE(button->panel(), nullptr);
  EXPECT_TRUE(intercom(alice.get())->isListenEnabled());
  EXPECT_TRUE(intercom(alice.get())->isWatchVideoEnabled());
  EXPECT_FALSE(intercom(alice.get())->isTalkEnabled());
  // The switches change locally at once, but the peer learns of them through the server, so its
  // view has to be waited for.
  EXPECT_TRUE(waitUntil([&] {
    return peer->userIntercomSummary(kAlice).roomIdsToReceiveAudioFrom().contains(kRoom) &&
           peer->userIntercomSummary(kAlice).roomIdsToReceiveCameraFrom().contains(kRoom);
  }));
  IntercomToolBar* toolBar = button->panel()->toolBar();
  EXPECT_TRUE(toolBar->listenButton()->isChecked());
  EXPECT_TRUE(toolBar->watchVideoButton()->isChecked());
  // Centred under the button.
  view_util_test::nextTurns();
  const QRect panel = button->panel()->geometry();
  EXPECT_EQ(panel.top(), 36);
  // QRect::center() rounds to whole pixels, so a panel of even width can be one pixel off the
  // button's centre.
  EXPECT_LE(std::abs(panel.center().x() - 216), 1);

  // Talk on too; closing turns every switch off and removes the panel.
  toolBar->talkButton()->click();
  EXPECT_TRUE(intercom(alice.get())->isTalkEnabled());
  writeScreenshot(place.host, QStringLiteral("intercom_tool_bar_open"));
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  // The panel is checked for removal only after the event loop has turned, unlike its opening,
  // which shows at once.
  view_util_test::nextTurns();
  EXPECT_EQ(button->panel(), nullptr);
  EXPECT_FALSE(intercom(alice.get())->isAnyEnabled());
  EXPECT_TRUE(waitUntil([&] { return !peer->userIntercomSummary(kAlice).isAnyIntercomOnInRoom(kRoom); }));
}

TEST_F(IntercomTest, AButtonMadeWhileASwitchIsOnOrTheRoomIsRecordedStartsOpen) {
  IntercomButtonPlace place(alice->mainWidget());
  {
    // Talk goes on before the button exists, so the constructor has to find the state by itself;
    // no later change announces it.
    intercom(alice.get())->setTalkEnabled(true);
    ToggleIntercomButton button(kRoom, alice->viewContext, place.host, place.bar);
    EXPECT_TRUE(button.isChecked());
    // A button that starts checked opens its panel in a later turn of the event loop, not in its
    // constructor. Code that reads panel() right after construction gets null even though
    // isChecked() is true.
    EXPECT_EQ(button.panel(), nullptr);
    view_util_test::nextTurns();
    ASSERT_NE(button.panel(), nullptr);
    // A switch was on: the others stay as they were.
    EXPECT_FALSE(intercom(alice.get())->isListenEnabled());
    // With every switch off again, the recording started below is the only reason left for the
    // second button to start open.
    intercom(alice.get())->setAllEnabled(false);
    view_util_test::nextTurns();
  }
  MeetingRecorder* recorder = MeetingRecorder::instance(alice->viewContext);
  recorder->start(kRoom);
  ASSERT_EQ(recorder->recordingRoomId(), kRoom);
  ToggleIntercomButton button(kRoom, alice->viewContext, place.host, place.bar);
  EXPECT_TRUE(button.isChecked());
  view_util_test::nextTurns();
  ASSERT_NE(button.panel(), nullptr);
  // Here no switch was on, so opening turns listen and watch on, just as a click does. In the
  // first half talk was already on, and listen stayed off.
  EXPECT_TRUE(intercom(alice.get())->isListenEnabled());
  EXPECT_TRUE(intercom(alice.get())->isWatchVideoEnabled());
  EXPECT_FALSE(button.panel()->toolBar()->recordingInfo()->isHidden());
  EXPECT_TRUE(button.panel()->toolBar()->recordButton()->isChecked());
  view_util_test::nextTurns();
  writeScreenshot(place.host, QStringLiteral("intercom_tool_bar_recording"));
  // The recorder is reached through the view context and not through the button, so the test ends
  // the recording itself.
  recorder->stop(kRoom);
}

TEST_F(IntercomTest, PanelStaysInsideItsHost) {
  struct {
    const char* name;
    int buttonX;
    int hostWidth;
  } const cases[] = {{"left edge", 0, 480}, {"right edge", 448, 480}, {"narrow host", 100, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IntercomButtonPlace place(alice->mainWidget());
    // A height of 700 leaves room for the opened device panel, so only the horizontal limits act
    // in these cases and y stays at 36.
    place.host->resize(c.hostWidth, 700);
    auto* button = new MButton(place.bar);
    button->setGeometry(c.buttonX, 4, 32, 32);
    IntercomToolBarOverlay overlay(kRoom, alice->viewContext, button, place.host);
    view_util_test::nextTurns();
    const QRect panel = overlay.geometry();
    EXPECT_GE(panel.left(), 0);
    // QRect::right() is left + width - 1, so the last column inside a host of 480 is 479.
    EXPECT_LE(panel.right(), c.hostWidth - 1);
    EXPECT_LE(panel.width(), c.hostWidth);
    if (c.buttonX == 0) {
      EXPECT_EQ(panel.left(), 0);
    }
    // True for the right edge case only: the panel must touch the edge, not merely lie inside it.
    if (c.buttonX + 32 == c.hostWidth) {
      EXPECT_EQ(panel.right(), c.hostWidth - 1);
    }
    // Opening the device panel makes the panel taller and keeps it under the button.
    overlay.toolBar()->toggleMoreOptionsWidgetWidget();
    view_util_test::nextTurns();
    EXPECT_GT(overlay.height(), panel.height());
    EXPECT_EQ(overlay.y(), 36);
    EXPECT_LE(overlay.geometry().right(), c.hostWidth - 1);
  }
  // A rectangle that fits is shifted and keeps its size: (-5, -3) becomes (0, 0), still 10 by 10.
  EXPECT_EQ(IntercomToolBarOverlay::boundedTo(QRect(-5, -3, 10, 10), QRect(0, 0, 100, 50)), QRect(0, 0, 10, 10));
  // Taller than its host: as tall as the host, from its top.
  IntercomButtonPlace low(alice->mainWidget());
  low.host->resize(480, 120);
  IntercomToolBarOverlay overlay(kRoom, alice->viewContext, new MButton(low.bar), low.host);
  overlay.toolBar()->toggleMoreOptionsWidgetWidget();
  view_util_test::nextTurns();
  // The overlay's own x and width are used as the expected ones, so this checks just the top and
  // the height.
  EXPECT_EQ(overlay.geometry(), QRect(overlay.x(), 0, overlay.width(), 120));
  // The far corner works the same way: 95 + 10 passes 100 by 5 and 45 + 10 passes 50 by 5, so both
  // coordinates move back by 5.
  EXPECT_EQ(IntercomToolBarOverlay::boundedTo(QRect(95, 45, 10, 10), QRect(0, 0, 100, 50)), QRect(90, 40, 10, 10));
}

TEST_F(IntercomTest, HostAndButtonMovesKeepThePanelUnderTheButton) {
  IntercomButtonPlace place(alice->mainWidget());
  auto* button = new MButton(place.bar);
  button->setGeometry(200, 4, 32, 32);
  button->show();
  IntercomToolBarOverlay overlay(kRoom, alice->viewContext, button, place.host);
  view_util_test::nextTurns();
  // The rounding offset is measured once and must then stay the same, which is stricter than
  // allowing one pixel after each move.
  const int offset = overlay.geometry().center().x() - button->geometry().center().x();
  EXPECT_LE(std::abs(offset), 1);
  // The panel follows a move of the button at once; no event loop turn comes before the check.
  button->move(220, 4);
  EXPECT_EQ(overlay.geometry().center().x() - button->geometry().center().x(), offset);
  // Moving the bar leaves the button's geometry inside the bar unchanged. The expected y is
  // therefore the bar's 20 plus the button's lower edge at 36.
  place.bar->move(0, 20);
  place.host->resize(460, 360);
  view_util_test::nextTurns();
  overlay.adjustPosition();
  EXPECT_EQ(overlay.y(), 20 + 36);
}

TEST_F(IntercomTest, LevelMetersFollowListenAndTalkAndTheMoreOptionsArrowAlternates) {
  IntercomButtonPlace place(alice->mainWidget());
  IntercomToolBarOverlay overlay(kRoom, alice->viewContext, new MButton(place.bar), place.host);
  IntercomToolBar* toolBar = overlay.toolBar();
  view_util_test::nextTurns();
  EXPECT_EQ(toolBar->listenButton()->signalLevelOverlay(), nullptr);
  toolBar->listenButton()->click();
  SignalLevelOverlay* meter = toolBar->listenButton()->signalLevelOverlay();
  ASSERT_NE(meter, nullptr);
  EXPECT_EQ(meter->source(), SignalLevelOverlay::NearEndSpeaker);
  const QRect b = toolBar->listenButton()->geometry();
  // The meter starts a tenth of the button's height below the button. For a button 20 pixels high
  // at top 0 that gives a top of 22 and a height of 3.
  EXPECT_EQ(meter->geometry().top(), int(std::lround(b.top() + 1.1 * b.height())));
  EXPECT_EQ(meter->height(), int(std::lround(0.15 * b.height())));
  EXPECT_EQ(meter->width(), b.width());
  toolBar->talkButton()->click();
  ASSERT_NE(toolBar->talkButton()->signalLevelOverlay(), nullptr);
  EXPECT_EQ(toolBar->talkButton()->signalLevelOverlay()->source(), SignalLevelOverlay::NearEndMicrophone);
  // Switching listen off removes its meter at once, so a pointer to a meter must not be kept
  // across a click.
  toolBar->listenButton()->click();
  EXPECT_EQ(toolBar->listenButton()->signalLevelOverlay(), nullptr);

  MButton* more = toolBar->moreOptionsButton();
  EXPECT_EQ(more->toolTip(), QString());
  // Odd clicks open the device panel and even ones close it; the third shows that it opens again
  // after having been closed.
  for (int click = 1; click <= 3; ++click) {
    more->click();
    EXPECT_EQ(toolBar->moreOptionsWidget() != nullptr, click % 2 == 1);
    EXPECT_EQ(more->fetchSvgIcon().data(), click % 2 == 1 ? Glyphs::doubleArrowUp().data() : Glyphs::doubleArrowDown().data());
  }
}

TEST_F(IntercomTest, TalkAndStreamButtonsAreRedWhileChecked) {
  const MPalette* palette = MPalette::instance(alice->mainWidget());
  MButton button(alice->mainWidget());
  button.setCheckable(true);
  const MButtonStyleTalkOrStream* style = MButtonStyleTalkOrStream::global();
  EXPECT_EQ(style->bgColor(&button).alpha(), 0);
  button.setChecked(true);
  EXPECT_EQ(style->bgColor(&button), palette->red());
  // No real pointer is over the button, so the hover attribute is set by hand. The states add up
  // from here: the last colour check has the button checked, hovered and pressed, and pressed
  // wins.
  button.setAttribute(Qt::WA_UnderMouse, true);
  EXPECT_EQ(style->bgColor(&button), palette->red().lighter(110));
  button.setDown(true);
  EXPECT_EQ(style->bgColor(&button), palette->text(5));
  EXPECT_EQ(style, MButtonStyleTalkOrStream::global());
}

TEST_F(IntercomTest, LosingTheIntercomRightHidesTheButtonAndClosesThePanel) {
  IntercomButtonPlace place(alice->mainWidget());
  auto* button = new ToggleIntercomButton(kRoom, alice->viewContext, place.host, place.bar);
  button->show();
  // Checking by program opens the panel as directly as a click, in contrast to a button that is
  // already checked when it is built.
  button->setChecked(true);
  ASSERT_NE(button->panel(), nullptr);
  setIntercomRight(RoomPermissionKey::CanUseIntercom, false);
  // isHidden() tells whether the button itself was hidden, whatever the state of its parents. The
  // change of the right arrives later, hence the wait.
  ASSERT_TRUE(waitUntil([&] { return button->isHidden(); }));
  view_util_test::nextTurns();
  EXPECT_FALSE(button->isChecked());
  EXPECT_EQ(button->panel(), nullptr);
  // Closing through the lost right must also turn the switches off, or audio and video routes
  // would outlive the controls for them.
  EXPECT_FALSE(intercom(alice.get())->isAnyEnabled());
  setIntercomRight(RoomPermissionKey::CanUseIntercom, true);
  ASSERT_TRUE(waitUntil([&] { return !button->isHidden(); }));
}

}  // namespace intercom_test
