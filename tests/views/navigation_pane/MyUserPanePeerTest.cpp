// The my-user pane and the synchronisation progress over a profile stack against the protocol
// peer: the presence button before and after login, the presence menu sending a status, the own
// picture's menus, the spinner following the controller's progress, and the one progress dialog of
// a profile, opened by a click on the spinner. Clicks are the mouse's, on the widgets shown.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model_types/PresenceStatus.h"
#include "network/NetworkState.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/MenuMaker.h"
#include "view_util/ViewContext.h"
#include "views/navigation_pane/impl/MyUserPane.h"
#include "views/navigation_pane/impl/SyncProgress.h"
#include "views/user_picture_kit/UserPictureWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/progress_indicators/ProgressSpinner.h"

namespace my_user_pane_peer_test {

using navigation_pane_impl::MyPresenceStatusContextMenu;
using navigation_pane_impl::MyUserPane;
using navigation_pane_impl::SyncProgressDialog;
using navigation_pane_impl::SyncProgressSpinner;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

class RecordingMenuMaker : public MenuMaker {
 public:
  using MenuMaker::MenuMaker;
  void popupMainContextMenu() override {}
  void popupUserContextMenu(qint64 userId) override { calls << QStringLiteral("user context %1").arg(userId); }
  void popupUserMenuPane(qint64 userId) override { calls << QStringLiteral("user pane %1").arg(userId); }
  void popupRoomContextMenu(qint64) override {}
  void popupRoomMenuPane(qint64) override {}
  void popupUserInRoomContextMenu(qint64, qint64) override {}
  void popupUserInRoomMenuPane(qint64, qint64) override {}
  QStringList calls;
};

void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(widget, button, {}, widget->rect().center());
}

class MyUserPanePeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->store().addTextMessages(kTeamRoom, kBob, 3, 1'600'000'000'000LL);
    ASSERT_TRUE(peer->start());
    // Not logged in yet: the tests look at the pane before and after.
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
  }

  void TearDown() override {
    nextTurns();
    stack.reset();
    peer.reset();
  }

  // By dynamic type: some of these classes have no meta-object of their own.
  template <typename T>
  QList<T*> shown() {
    nextTurns();
    QList<T*> found;
    for (QObject* object : stack->mainWindow()->findChildren<QObject*>())
      if (auto* typed = dynamic_cast<T*>(object)) found.append(typed);
    return found;
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
};

TEST_F(MyUserPanePeerTest, PresenceButtonShowsTheConnectionThenThePresenceAndTheMenuSendsAStatus) {
  MyUserPane pane(stack->viewContext, stack->mainWidget());
  pane.setGeometry(0, 0, 260, pane.height());
  pane.show();
  MLabel* label = pane.presenceStatusButton()->label();
  EXPECT_EQ(label->text(), NetworkState(NetworkState::Offline).displayName());
  EXPECT_EQ(pane.pictureWidget()->width(), pane.height());

  // Offline, a click of either button asks for the login dialog instead of a menu.
  QSignalSpy loginDialog(stack->viewContext.data(), &ViewContext::showLoginDialogRequested);
  click(pane.presenceStatusButton());
  EXPECT_EQ(loginDialog.count(), 1);
  click(pane.presenceStatusButton(), Qt::RightButton);
  EXPECT_EQ(loginDialog.count(), 2);
  EXPECT_TRUE(shown<MyPresenceStatusContextMenu>().isEmpty());

  ASSERT_TRUE(stack->loginAndSync());
  const QString available = PresenceStatus(PresenceStatus::Available).displayName();
  ASSERT_TRUE(waitUntil([&] { return label->text() == available; })) << label->text().toStdString();

  click(pane.presenceStatusButton());
  const QList<MyPresenceStatusContextMenu*> menus = shown<MyPresenceStatusContextMenu>();
  ASSERT_EQ(menus.size(), 1);
  QList<int> statuses;
  MAction* away = nullptr;
  for (MAction* action : menus.first()->findChildren<MAction*>()) {
    if (!action->property("status").isValid()) continue;
    statuses.append(action->property("status").toInt());
    if (action->property("status").toInt() == PresenceStatus::Away) away = action;
  }
  EXPECT_EQ(statuses, (QList<int>{PresenceStatus::Available, PresenceStatus::Away, PresenceStatus::BusyWorking,
                                  PresenceStatus::Sleeping, PresenceStatus::BusyMeeting}));
  writeScreenshot(stack->mainWindow(), QStringLiteral("my-user-pane-presence-menu"));
  ASSERT_TRUE(away);
  away->trigger();
  // The button waits for the server's presence event.
  EXPECT_EQ(label->text(), available);
  const QString awayText = PresenceStatus(PresenceStatus::Away).displayName();
  ASSERT_TRUE(waitUntil([&] { return label->text() == awayText; }));

  // Another user's presence leaves the own button alone.
  peer->setPresenceStatus(kBob, PresenceStatus::Sleeping);
  nextTurns();
  EXPECT_EQ(label->text(), awayText);
  writeScreenshot(&pane, QStringLiteral("my-user-pane"));

  // Logged in but shown offline (the server has not told a status): still initialising.
  peer->setPresenceStatus(kAlice, PresenceStatus::Offline);
  ASSERT_TRUE(waitUntil([&] { return label->text() == QStringLiteral("Initializing…"); })) << label->text().toStdString();
}

TEST_F(MyUserPanePeerTest, TheOwnPictureOpensTheOwnUsersPaneOnALeftClickAndTheContextMenuOnARightClick) {
  auto* menuMaker = new RecordingMenuMaker(stack->viewContext);
  stack->viewContext->init(nullptr, menuMaker);
  MyUserPane pane(stack->viewContext, stack->mainWidget());
  pane.setGeometry(0, 0, 260, pane.height());
  pane.show();
  ASSERT_TRUE(stack->loginAndSync());
  // The own id is the one of the click's time: the pane was made before the login told it.
  const qint64 me = stack->model()->myUserId();
  ASSERT_EQ(me, kAlice);
  click(pane.pictureWidget());
  click(pane.pictureWidget(), Qt::RightButton);
  EXPECT_EQ(menuMaker->calls,
            (QStringList{QStringLiteral("user pane %1").arg(me), QStringLiteral("user context %1").arg(me)}));
}

TEST_F(MyUserPanePeerTest, PaneTurnsReddishWhileTalkingIntoAnyRoom) {
  ASSERT_TRUE(stack->loginAndSync());
  MyUserPane pane(stack->viewContext, stack->mainWidget());
  pane.setGeometry(0, 0, 260, pane.height());
  pane.show();
  const QPoint spot(pane.width() - 3, 3);
  const QColor plain = pane.grab().toImage().pixelColor(spot);
  EXPECT_EQ(plain.rgb(), MPalette::instance(&pane)->bg(2).rgb());

  IntercomState* intercom = stack->model()->roomPool()->getOrCreateCRoom(kTeamRoom)->intercomState();
  intercom->setTalkEnabled(true);
  nextTurns();
  const QColor talking = pane.grab().toImage().pixelColor(spot);
  EXPECT_EQ(talking.rgb(), ColorUtil::combineColors(QList<QColor>{plain, QColor(255, 0, 0, 64)}).rgb());
  EXPECT_GT(talking.red(), talking.green() + 30);
  writeScreenshot(&pane, QStringLiteral("my-user-pane-talking"));

  intercom->setTalkEnabled(false);
  nextTurns();
  EXPECT_EQ(pane.grab().toImage().pixelColor(spot).rgb(), plain.rgb());
}

TEST_F(MyUserPanePeerTest, SpinnerFollowsTheSynchronisationAndTheDialogCountsTheLocalData) {
  // The pane's own spinner, in its buttons bar.
  MyUserPane pane(stack->viewContext, stack->mainWidget());
  pane.setGeometry(0, 0, 260, pane.height());
  pane.show();
  const QList<SyncProgressSpinner*> spinners = shown<SyncProgressSpinner>();
  ASSERT_EQ(spinners.size(), 1);
  SyncProgressSpinner& spinner = *spinners.first();
  EXPECT_TRUE(spinner.isHidden());
  Controller* controller = stack->viewContext->controller();
  // Connected after the spinner: every check sees the spinner's own refresh first.
  int checks = 0;
  int shownWhileRunning = 0;
  int clicks = 0;
  QList<QString> htmlAtClicks;
  QObject::connect(controller, &Controller::syncProgressInfoChanged, &spinner, [&] {
    const SyncProgressInfo& info = controller->syncProgressInfo();
    EXPECT_EQ(!spinner.isHidden(), info.isInProgress());
    EXPECT_DOUBLE_EQ(spinner.spinner()->progressPercentage(), info.progress() * 100);
    ++checks;
    shownWhileRunning += info.isInProgress() ? 1 : 0;
    // The user clicks the spinner while it turns, twice.
    if (info.isInProgress() && spinner.isVisible() && clicks < 2) {
      click(&spinner);
      ++clicks;
      const QList<SyncProgressDialog*> open = shown<SyncProgressDialog>();
      EXPECT_EQ(open.size(), 1) << "a second click raises the first dialog";
      if (!open.isEmpty()) htmlAtClicks << open.first()->createHtml();
    }
  });
  EXPECT_EQ(spinner.spinner()->progressBarStyle(), ProgressSpinner::RingProgressBar);
  {
    // Before the first synchronisation the local data is empty.
    SyncProgressDialog empty(stack->viewContext);
    EXPECT_EQ(empty.createHtml(),
              QStringLiteral("<table cellpadding=\"4\"><tr><td>Users:</td><td>0</td></tr><tr><td>User Pictures:</td>"
                             "<td>0</td></tr><tr><td>Rooms:</td><td>0</td></tr><tr><td>Text Messages:</td><td>0</td>"
                             "</tr><tr><td>Attachments:</td><td>0</td></tr></table>"));
    EXPECT_TRUE(empty.progressBar()->isHidden());
  }

  ASSERT_TRUE(stack->loginAndSync());
  EXPECT_GT(checks, 0);
  EXPECT_GT(shownWhileRunning, 0);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(spinner.isHidden());
  QList<SyncProgressDialog*> dialogs = shown<SyncProgressDialog>();
  ASSERT_EQ(dialogs.size(), 1);
  SyncProgressDialog* dialog = dialogs.first();
  ASSERT_EQ(htmlAtClicks.size(), 2);
  EXPECT_TRUE(htmlAtClicks.first().startsWith(QStringLiteral("<table cellpadding=\"4\"><tr><td>Users:</td><td>")));
  EXPECT_GE(dialog->sizeHint().width(), DpiInfo(dialog).dipToLogicalX(190));

  // The dialog stays and catches up within its refresh timer.
  ASSERT_TRUE(waitUntil([&] { return dialog->statisticsLabel()->text().contains(QStringLiteral("Text Messages:</td><td>3<")); }));
  EXPECT_TRUE(dialog->statisticsLabel()->text().contains(QStringLiteral("Users:</td><td>2<")));
  EXPECT_TRUE(dialog->statisticsLabel()->text().contains(QStringLiteral("Rooms:</td><td>1<")));
  writeScreenshot(dialog, QStringLiteral("sync-progress-dialog"));

  // Once done, the progress text and bar are hidden.
  EXPECT_TRUE(dialog->progressBar()->isHidden());
}

}  // namespace my_user_pane_peer_test
