// The user labels over a profile logged in to the peer: each shows its field, follows updates of
// its own user pushed by the server, and the clickable ones open the right addresses.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <memory>

#include "engine/UserEngine.h"
#include "support/LogCapture.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/user_view_kit/UserLabels.h"

namespace user_labels_test {

using view_util_test::ViewContextStack;

// Records the addresses the desktop would open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  // Both schemes are routed to the slot named "open", which Qt looks up by name at run time. That
  // is why the class carries Q_OBJECT, keeps the method under public slots and needs the moc
  // include at the end of the file.
  UrlRecorder() {
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("tel"), this, "open");
  }
  // URL handlers are registered for the whole process, so they must go before this object does.
  // Otherwise a later mailto or tel address would be sent to a destroyed receiver.
  ~UrlRecorder() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("tel"));
  }

  // Addresses in the order they were opened, so a test can check both how many clicks had an
  // effect and which came first.
  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

class UserLabelsTest : public ::testing::Test {
 protected:
  // Accounts, the room and Bob's profile are in the peer's store before it starts, so the first
  // sync after login already brings them. Bob's change is made without an announcement because no
  // client is connected yet.
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol});
    changeOnServer(kBob, [](UserProperties* p) {
      p->setFirstName(QStringLiteral("Bob"));
      p->setLastName(QStringLiteral("Builder"));
      p->setJobTitle(QStringLiteral("Site lead"));
      p->setEmailAddresses({QStringLiteral("bob@example.org"), QStringLiteral("b@example.org")});
      p->setPhoneNumbers({QStringLiteral("+1 (2) 3"), QStringLiteral("4")});
    }, false);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  // The client stack is taken down while the peer it is connected to still exists. GoogleTest also
  // runs this after a failed assertion in SetUp, and resetting an empty pointer does nothing.
  void TearDown() override {
    view_util_test::nextTurns();
    stack.reset();
    peer.reset();
  }

  // Replaces the stored user with a copy that differs in the changed properties and in a
  // modification time 1000 ms later. The id, login name, status, admin flag and creation time are
  // carried over. With announce set, only Alice is told to sync, as hers is the profile logged in
  // here.
  void changeOnServer(qint64 userId, const std::function<void(UserProperties*)>& change, bool announce = true) {
    const User old = peer->store().user(userId);
    UserProperties properties = old.properties();
    change(&properties);
    peer->store().putUser(User(old.userId(), old.userName(), QString(), old.status(), old.isAdmin(), properties,
                               old.createdUtcMillis(), old.lastModifiedUtcMillis() + 1000));
    if (announce) peer->announceDataSyncRequired({kAlice});
  }

  // Declared before the peer and the stack, so it is constructed ahead of both and destroyed after
  // them.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
};

TEST_F(UserLabelsTest, EachLabelShowsItsFieldAndFollowsItsUser) {
  QWidget* host = stack->mainWidget();
  // The labels are locals although they have a parent. They are destroyed at the end of the test
  // body, before TearDown deletes the stack with the host, so the host does not delete them a
  // second time.
  UserDisplayNameLabel displayName(kBob, stack->viewContext, host);
  UserNameLabel userName(kBob, stack->viewContext, host);
  UserJobTitleLabel jobTitle(kBob, stack->viewContext, host);
  UserEmailAddressLabel email(kBob, stack->viewContext, host);
  UserPhoneNumberLabel phone(kBob, stack->viewContext, host);
  UserDisplayNameLabel carol(kCarol, stack->viewContext, host);
  EXPECT_EQ(displayName.text(), QStringLiteral("Bob Builder"));
  EXPECT_EQ(userName.text(), QStringLiteral("bob"));
  EXPECT_EQ(jobTitle.text(), QStringLiteral("Site lead"));
  EXPECT_EQ(email.text(), QStringLiteral("bob@example.org"));  // the first address only
  // All phone numbers are shown, joined with a comma and a blank, unlike the mail addresses.
  EXPECT_EQ(phone.text(), QStringLiteral("+1 (2) 3, 4"));
  EXPECT_TRUE(displayName.isTextElidingEnabled());
  EXPECT_TRUE(email.isClickable());
  EXPECT_FALSE(jobTitle.isClickable());
  // Taken before the first update of Bob, to be compared after the last one.
  const QString carolBefore = carol.text();

  // A nickname of blanks gives way to the names; a real one wins.
  changeOnServer(kBob, [](UserProperties* p) { p->setNickname(QStringLiteral("   ")); p->setJobTitle(QStringLiteral("Boss")); });
  // The blank nickname should change nothing visible, so there is nothing to wait for on the
  // display name. The job title sent in the same update shows that the update has arrived, and
  // only then does the next check mean something.
  ASSERT_TRUE(waitUntil([&] { return jobTitle.text() == QStringLiteral("Boss"); }));
  EXPECT_EQ(displayName.text(), QStringLiteral("Bob Builder"));
  changeOnServer(kBob, [](UserProperties* p) { p->setNickname(QStringLiteral(" <b>Bobby</b> ")); });
  // The blanks around the nickname are trimmed, while the tags stay in the text as ordinary
  // characters.
  ASSERT_TRUE(waitUntil([&] { return displayName.text() == QStringLiteral("<b>Bobby</b>"); }));
  // Without names the login name shows.
  changeOnServer(kBob, [](UserProperties* p) {
    p->setNickname(QString());
    p->setFirstName(QString());
    p->setLastName(QString());
  });
  // This is the last step of the fallback: nickname first, then first and last name, then the
  // login name.
  ASSERT_TRUE(waitUntil([&] { return displayName.text() == QStringLiteral("bob"); }));
  // Another user's update leaves the labels alone.
  EXPECT_EQ(carol.text(), carolBefore);
}

TEST_F(UserLabelsTest, AMissingUserIsLoggedAndKeepsTheText) {
  // The capture has to exist before the label, because the missing user is reported while the
  // label is being constructed.
  LogCapture log;
  UserDisplayNameLabel label(4242, stack->viewContext, stack->mainWidget());
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("User not found by userId=4242.")));
  EXPECT_TRUE(label.text().isEmpty());
}

TEST_F(UserLabelsTest, ClicksOpenMailAndTheFirstNumber) {
  UrlRecorder recorder;
  QWidget* host = stack->mainWidget();
  UserEmailAddressLabel email(kBob, stack->viewContext, host);
  UserPhoneNumberLabel phone(kBob, stack->viewContext, host);
  // Carol's profile was given no mail address, so this clickable label has an empty text.
  UserEmailAddressLabel none(kCarol, stack->viewContext, host);
  UserJobTitleLabel jobTitle(kBob, stack->viewContext, host);
  // Clicked as a user clicks them: a press and a release of the left button on the shown label.
  const auto click = [](MLabel* label, int y) {
    // Each caller passes its own y, 30 apart for labels 20 high, so the labels don't cover one
    // another. The click point (5, 10) is relative to the label and lies inside its 200 by 20
    // area.
    label->setGeometry(10, y, 200, 20);
    label->show();
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 10));
  };
  click(&email, 10);
  click(&phone, 40);
  // Asserted rather than expected, since the next lines read entries 0 and 1.
  ASSERT_EQ(recorder.urls.size(), 2);
  EXPECT_EQ(recorder.urls.at(0), QUrl(QStringLiteral("mailto:bob@example.org")));
  // The label shows "+1 (2) 3, 4". The part before the comma is dialled without its blanks and
  // brackets, which leaves +123.
  EXPECT_EQ(recorder.urls.at(1).toString(), QStringLiteral("tel:+123"));
  // Empty texts open nothing, and a label that is not clickable opens nothing either.
  click(&none, 70);
  click(&jobTitle, 100);
  // Still the two addresses from before, so neither of the last two clicks reached the handlers.
  EXPECT_EQ(recorder.urls.size(), 2);
}

TEST(UserPhoneNumberLabelTest, TheDialledNumber) {
  // Each row pairs a label text with the number to dial. The text is cut at the first comma, a
  // plus survives only in front of the digits, and other characters are dropped. So " +1 2" keeps
  // its plus despite the leading blank, "0+3" loses it, and "ext" leaves an empty number.
  const QList<std::pair<QString, QString>> table{
      {QStringLiteral("+1 (2) 3, 4"), QStringLiteral("+123")},
      {QStringLiteral(" +1 2"), QStringLiteral("+12")},
      {QStringLiteral("0+3"), QStringLiteral("03")},
      {QStringLiteral("ext"), QString()},
      {QStringLiteral("555-12/34"), QStringLiteral("5551234")},
      // Other scripts' digits are kept as they are; other letters go.
      {QStringLiteral("٠١٢ x"), QStringLiteral("٠١٢")},
      {QStringLiteral("１２ä"), QStringLiteral("１２")},
  };
  for (const auto& [text, number] : table)
    EXPECT_EQ(UserPhoneNumberLabel::dialledNumber(text), number) << text.toStdString();
}

}  // namespace user_labels_test

#include "UserLabelsTest.moc"
