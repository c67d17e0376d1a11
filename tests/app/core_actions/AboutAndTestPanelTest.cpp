// The about box and the developer test panel of a profile logged in to the protocol peer: what the
// box says, one box and one panel per profile, and the panel's local deletions.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include <memory>

#include "ViewContextFixture.h"
#include "app/core_actions/AboutDialogPopup.h"
#include "app/core_actions/impl/AboutDialog.h"
#include "app/test_launchpad/TestSuitePanel.h"
#include "app/test_launchpad/impl/TestSuitePanelImpl.h"
#include "engine/Engine.h"
#include "engine/RandomGapTextMessageDeleter.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/RoomSet.h"
#include "model_types/UserSet.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace about_and_test_panel_test {
namespace {

using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

constexpr qint64 kTeamRoom = 7101;

class AboutAndTestPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_util_test::testProfile();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    // Alice sees the users she shares a room with.
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol});
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
  }

  void TearDown() override {
    for (ToolWidget* tool : stack->mainWindow()->findChildren<ToolWidget*>()) delete tool;
    nextTurns();
    stack.reset();
    peer.reset();
  }

  int openTools(const QString& name) const {
    int count = 0;
    for (ToolWidget* tool : stack->mainWindow()->findChildren<ToolWidget*>()) {
      if (tool->toolWidgetKey().toolWidgetName() == name) ++count;
    }
    return count;
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
};

TEST_F(AboutAndTestPanelTest, AboutBoxNamesVersionBuildsProtocolAndDisplay) {
  QCoreApplication::setApplicationVersion(QStringLiteral("2.6.1.25092914"));
  core_actions_impl::AboutDialog about(stack->viewContext, nullptr);
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quelda Messenger"));
  const QString html = about.composeHtml();
  EXPECT_TRUE(html.startsWith(QStringLiteral("<p>Version: 2.6.1.25092914 "))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("<p>App Build: Release / Libs Build: ")));
  EXPECT_TRUE(html.contains(QStringLiteral("<p>Network Protocol Version: 21</p><h4>System Info</h4>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<p>Build ABI: ") + QSysInfo::buildAbi() + QStringLiteral("</p>")));
  EXPECT_EQ(html.contains(QStringLiteral("Boot Unique Id")), !QSysInfo::bootUniqueId().isEmpty());
  EXPECT_TRUE(html.endsWith(QStringLiteral(", Scale 1</p>"))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("<p>DPI: Logical ")));
  EXPECT_EQ(about.label()->text(), html);

  AboutDialogPopup::popup(stack->viewContext);
  AboutDialogPopup::popup(stack->viewContext);
  nextTurns();
  EXPECT_EQ(openTools(QStringLiteral("AboutDialog")), 1);
}

TEST_F(AboutAndTestPanelTest, TestPanelOpensOncePerProfileAndDeletesUsersLocally) {
  TestSuitePanel::popup(stack->viewContext);
  TestSuitePanel::popup(stack->viewContext);
  nextTurns();
  EXPECT_EQ(openTools(QStringLiteral("test_launchpad_impl::TestSuitePanelImpl")), 1);

  test_launchpad_impl::TestSuitePanelImpl panel(stack->viewContext, nullptr);
  QStringList texts;
  for (MButton* button : panel.findChildren<MButton*>()) texts.append(button->text());
  EXPECT_EQ(texts, (QStringList{QStringLiteral("Start Synchronization"), QStringLiteral("Locally Delete a Random User"),
                                QStringLiteral("Locally Delete a Random Room"),
                                QStringLiteral("Locally Delete Random Text Messages")}));
  const auto click = [&panel](const QString& text) {
    for (MButton* button : panel.findChildren<MButton*>()) {
      if (button->text() == text) QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
  };
  UserEngine* users = stack->engine()->userEngine();
  // Before the first synchronisation the profile knows nobody: there is nobody to delete.
  ASSERT_TRUE(users->allUsers().userIds().isEmpty());
  click(QStringLiteral("Locally Delete a Random User"));
  EXPECT_TRUE(users->allUsers().userIds().isEmpty());

  ASSERT_TRUE(stack->loginAndSync());
  const FlatSet<qint64> synced = users->allUsers().userIds();
  ASSERT_EQ(synced.size(), 3);
  click(QStringLiteral("Locally Delete a Random User"));
  const FlatSet<qint64> left = users->allUsers().userIds();
  EXPECT_EQ(left.size(), synced.size() - 1);
  for (const qint64 userId : left) EXPECT_TRUE(synced.contains(userId)) << userId;
  // Locally only: the server still has all three.
  EXPECT_EQ(peer->store().users().size(), 3);

  RoomEngine* rooms = stack->engine()->roomEngine();
  ASSERT_EQ(rooms->allRooms().roomIds(), FlatSet<qint64>{kTeamRoom});
  click(QStringLiteral("Locally Delete a Random Room"));
  EXPECT_TRUE(rooms->allRooms().roomIds().isEmpty());
  // A synchronisation started from the panel brings the room back from the server.
  click(QStringLiteral("Start Synchronization"));
  EXPECT_TRUE(waitUntil([&] { return rooms->allRooms().roomIds() == FlatSet<qint64>{kTeamRoom}; }));
  stack->network()->logout();
  nextTurns();
}


// The panel's button starts a deleter whose own timer walks the history: nothing here steps it.
TEST_F(AboutAndTestPanelTest, RandomTextMessagesAreDeletedLocallyInGapsByTheButton) {
  // More messages than one kept run can hold, so that a deleted run follows the first kept one.
  constexpr int kMessageCount = 400;
  const QList<qint64> ids = peer->store().addTextMessages(kTeamRoom, kBob, kMessageCount, 1'700'000'000'000);
  ASSERT_TRUE(stack->loginAndSync());
  TextMessageEngine* messages = stack->engine()->textMessageEngine();
  ASSERT_EQ(messages->textMessageIdToLastModifiedMap(kTeamRoom).size(), kMessageCount);

  test_launchpad_impl::TestSuitePanelImpl panel(stack->viewContext, nullptr);
  MButton* deleteButton = nullptr;
  for (MButton* button : panel.findChildren<MButton*>())
    if (button->text() == QStringLiteral("Locally Delete Random Text Messages")) deleteButton = button;
  ASSERT_NE(deleteButton, nullptr);
  deleteButton->click();
  RandomGapTextMessageDeleter* deleter = panel.findChild<RandomGapTextMessageDeleter*>();
  ASSERT_NE(deleter, nullptr);
  QSignalSpy finished(deleter, &QObject::destroyed);
  ASSERT_TRUE(finished.wait(10'000));

  const EntityIdToLastModifiedMap left = messages->textMessageIdToLastModifiedMap(kTeamRoom);
  EXPECT_GT(left.size(), 0);
  EXPECT_LT(left.size(), kMessageCount);
  // The walk starts with a kept run; only this profile's copy lost messages.
  EXPECT_TRUE(left.contains(ids.first()));
  EXPECT_EQ(peer->store().textMessagesOfRoom(kTeamRoom).size(), kMessageCount);
  stack->network()->logout();
  nextTurns();
}

}  // namespace
}  // namespace about_and_test_panel_test
