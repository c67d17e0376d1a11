// The user search over a whole profile stack logged in to the protocol peer: a typed phrase lists
// the users the server found (never my own) with their thumbnails and the host's actions; a
// second search of the same users takes records and thumbnails from the cache; a thumbnail that
// is broken or declares a huge size shows the placeholder; the cache follows answers it did not
// ask for; and the profile action opens one read-only overview per profile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "model/Model.h"
#include "model_types/UserSet.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SearchUserRequest.h"
#include "protocol/UserThumbnailsRequest.h"
#include "protocol/UserThumbnailsResponse.h"
#include "protocol/UsersByUserIdsRequest.h"
#include "protocol/UsersByUserIdsResponse.h"
#include "support/LogCapture.h"
#include "support/PicturePools.h"
#include "support/PlainPictures.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/PlaceholderDrawer.h"
#include "views/find_user_widget/FindUserWidget.h"
#include "views/find_user_widget/ShowFoundUserProfileAction.h"
#include "views/find_user_widget/impl/ActionBar.h"
#include "views/find_user_widget/impl/FindUserWidgetImpl.h"
#include "views/find_user_widget/impl/UserListItemWidget.h"
#include "views/find_user_widget/impl/UserListWidget.h"
#include "views/find_user_widget/impl/UserProfileOverviewDialog.h"
#include "views/find_user_widget/impl/UserSearchCache.h"
#include "views/find_user_widget/impl/UserThumbnailWidget.h"
#include "views/user_view_kit/UserProfileFieldsForm.h"
#include "widgets/date_time_duration/MDateEdit.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MLineEdit.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace user_search_test {

using find_user_widget_impl::FindUserWidgetImpl;
using find_user_widget_impl::UserListItemWidget;
using find_user_widget_impl::UserProfileOverviewDialog;
using find_user_widget_impl::UserSearchCache;
using find_user_widget_impl::UserThumbnailWidget;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Users who share no room with Alice: only the search finds them.
constexpr qint64 kDave = 504;
constexpr qint64 kErin = 505;
const QColor kCarolColor(20, 140, 60);

// A grey-map header that declares 20000 x 20000 pixels, with a few bytes of them.
QByteArray hugeDeclaredPicture() { return QByteArray("P5\n20000 20000\n255\n") + QByteArray(64, '\x7f'); }

User userWith(qint64 userId, const QString& userName, const QString& nickname, const UserStatus& status = UserStatus::Active,
              bool isAdmin = false) {
  UserProperties properties;
  properties.setNickname(nickname);
  properties.setJobTitle(QStringLiteral("Engineer"));
  properties.setEmailAddresses({userName + QStringLiteral("@example.test")});
  return User(userId, userName, QString(), status, isAdmin, properties, 1000, 1000);
}

QImage renderOf(QWidget* widget) {
  QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

class UserSearchPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->store().putUser(userWith(kCarol, QStringLiteral("carol"), QStringLiteral("Carol Green")));
    peer->store().putUser(userWith(kDave, QStringLiteral("dave"), QStringLiteral("Dave Garbage")));
    peer->store().putUser(userWith(kErin, QStringLiteral("erin"), QStringLiteral("Erin Huge"), UserStatus::Suspended, true));
    peer->store().setUserPicture(kCarol, plain_pictures::pngOf(QSize(32, 32), kCarolColor));
    peer->store().setUserPicture(kDave, QByteArray("these bytes are no picture at all"));
    peer->store().setUserPicture(kErin, hugeDeclaredPicture());
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    widget = static_cast<FindUserWidgetImpl*>(FindUserWidget::createImpl(stack->viewContext, stack->mainWidget()));
    widget->setGeometry(0, 0, 420, 360);
    QObject::connect(widget, &FindUserWidget::createUserActionsRequested, widget,
                     [this](qint64 userId, QList<QAction*>* out) {
                       out->append(new ShowFoundUserProfileAction(userId, stack->viewContext, stack->mainWindow()));
                       out->append(new QAction(QStringLiteral("Invite"), nullptr));
                     });
    widget->show();
    cache = UserSearchCache::instance(stack->viewContext);
    QObject::connect(stack->network(), &Network::networkMessage, widget, [this](const NetworkMessage& message) {
      if (message.type() == NetworkMessageType::SearchUserResponse) ++answeredSearches;
    });
  }

  void TearDown() override {
    stack.reset();
    peer.reset();
  }

  QList<UserListItemWidget*> rows() const { return widget->userListWidget()->rows(); }
  QList<qint64> rowIds() const {
    QList<qint64> ids;
    for (const UserListItemWidget* row : rows()) ids.append(row->userId());
    return ids;
  }
  UserListItemWidget* rowOf(qint64 userId) const {
    for (UserListItemWidget* row : rows()) {
      if (row->userId() == userId) return row;
    }
    return nullptr;
  }

  // Types the phrase and waits until the list shows the expected users.
  bool search(const QString& phrase, const QList<qint64>& expectedIds) {
    widget->searchField()->clear();
    QTest::keyClicks(widget->searchField(), phrase);
    // Every search sent has been answered and the answer handled.
    return waitUntil([&] {
      const auto last = peer->lastReceivedAs<SearchUserRequest>(NetworkMessageType::SearchUserRequest);
      return last && last->searchPhrase() == phrase.trimmed() &&
             answeredSearches == peer->receivedCount(NetworkMessageType::SearchUserRequest) &&
             rowIds() == expectedIds;
    });
  }

  // Paints every row (which asks the cache) and waits until the thumbnails of the ids are known
  // and decoded.
  bool paintAndWaitForThumbnails(const QList<qint64>& userIds) {
    nextTurns();
    renderOf(widget);
    const bool known = waitUntil([&] {
      for (const qint64 userId : userIds) {
        if (!cache->getOrCreateItem(userId)->isUserThumbnailKnown()) return false;
      }
      return true;
    });
    settlePicturePools();
    return known;
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  FindUserWidgetImpl* widget = nullptr;
  UserSearchCache* cache = nullptr;
  int answeredSearches = 0;
};

TEST_F(UserSearchPeerTest, APhraseListsFoundUsersWithThumbnailsAndTheHostsActions) {
  // Nothing is sent before anything is typed.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::SearchUserRequest), 0);
  EXPECT_TRUE(rows().isEmpty());
  EXPECT_EQ(widget->captionLabel()->text(), QStringLiteral("Username or User Display Name"));
  EXPECT_EQ(widget->searchField()->placeholderText(), QStringLiteral("Search..."));
  EXPECT_EQ(widget->focusProxy(), widget->searchField());

  // The phrase goes out as typed, letter by letter and trimmed; the trailing blank repeats the
  // previous search, which the network drops. "a" finds Alice too, but my own user is never
  // listed; the rows keep the server's order.
  ASSERT_TRUE(search(QStringLiteral(" ar "), {kCarol, kDave}));
  QStringList phrases;
  for (const auto& message : peer->receivedMessages(NetworkMessageType::SearchUserRequest)) {
    phrases.append(static_cast<const SearchUserRequest&>(*message).searchPhrase());
  }
  EXPECT_EQ(phrases, QStringList({QString(), QStringLiteral("a"), QStringLiteral("ar")}));
  UserListItemWidget* carol = rowOf(kCarol);
  EXPECT_EQ(carol->nameLabel()->text(), QStringLiteral("Carol Green"));
  EXPECT_EQ(carol->userNameLabel()->text(), QStringLiteral("carol"));
  ASSERT_EQ(carol->nameLabel()->textHighlights().size(), 1);
  EXPECT_EQ(carol->nameLabel()->textHighlights().first().textStart(), 1);

  // The host's actions: the profile as a round icon-only button, the plain action with its text.
  const QList<MButton*> buttons = carol->actionBar()->findChildren<MButton*>();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_TRUE(buttons.at(0)->hasIcon());
  EXPECT_FALSE(buttons.at(0)->isTextVisible());
  EXPECT_EQ(buttons.at(1)->text(), QStringLiteral("Invite"));
  EXPECT_TRUE(buttons.at(1)->isTextVisible());

  ASSERT_TRUE(paintAndWaitForThumbnails({kCarol, kDave}));
  const QImage carolThumbnail = cache->findUserThumbnailByUserId(kCarol);
  ASSERT_FALSE(carolThumbnail.isNull());
  EXPECT_EQ(carolThumbnail.pixelColor(16, 16), kCarolColor);
  // Every thumbnail request names one user.
  for (const auto& message : peer->receivedMessages(NetworkMessageType::UserThumbnailsRequest)) {
    EXPECT_EQ(static_cast<const UserThumbnailsRequest&>(*message).userIds().size(), 1);
  }
  const QImage painted = renderOf(carol->thumbnailWidget());
  EXPECT_EQ(painted.pixelColor(painted.width() / 2, painted.height() / 2), kCarolColor);
  nextTurns();
  writeScreenshot(widget, QStringLiteral("found-users"));
}

TEST_F(UserSearchPeerTest, ASecondSearchOfTheSameUsersTakesThemFromTheCache) {
  ASSERT_TRUE(search(QStringLiteral("carol"), {kCarol}));
  ASSERT_TRUE(paintAndWaitForThumbnails({kCarol}));
  const int thumbnailRequests = peer->receivedCount(NetworkMessageType::UserThumbnailsRequest);
  const int userRequests = peer->receivedCount(NetworkMessageType::UsersByUserIdsRequest);
  EXPECT_GE(thumbnailRequests, 1);

  ASSERT_TRUE(search(QStringLiteral("green"), {kCarol}));
  nextTurns();
  renderOf(widget);
  // A search that arrives after the painting shows the cache answered: nothing more was asked.
  ASSERT_TRUE(search(QStringLiteral("Carol G"), {kCarol}));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::UserThumbnailsRequest), thumbnailRequests);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::UsersByUserIdsRequest), userRequests);
  EXPECT_EQ(renderOf(rowOf(kCarol)->thumbnailWidget()).pixelColor(24, 24), kCarolColor);
}

TEST_F(UserSearchPeerTest, BrokenOrHugeThumbnailsShowThePlaceholderAndAreNotAskedForAgain) {
  LogCapture log;
  ASSERT_TRUE(search(QStringLiteral("e"), {kCarol, kDave, kErin}));
  ASSERT_TRUE(paintAndWaitForThumbnails({kDave, kErin}));
  for (const qint64 userId : {kDave, kErin}) {
    EXPECT_TRUE(cache->getOrCreateItem(userId)->userThumbnail().isNull()) << userId;
    // The placeholder: the name's tag colour in the middle.
    const QImage painted = renderOf(rowOf(userId)->thumbnailWidget());
    const QString name = cache->findUserByUserId(userId).displayName();
    EXPECT_EQ(painted.pixelColor(painted.width() / 2, 6).rgb(), PlaceholderDrawer::tagBgColor(name).rgb()) << userId;
  }
  // Why is logged where the bytes are decoded, once for the program.
  for (const qint64 userId : {kDave, kErin})
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("User thumbnail not shown for userId= %1").arg(userId)))
        << userId;

  // Erin is an administrator whose account is suspended: both tags, at the top and bottom right.
  const QImage erin = renderOf(rowOf(kErin)->thumbnailWidget());
  const QImage dave = renderOf(rowOf(kDave)->thumbnailWidget());
  const int side = erin.width();
  EXPECT_NE(erin.pixelColor(side - 8, 8), dave.pixelColor(side - 8, 8));
  EXPECT_NE(erin.pixelColor(side - 8, side - 8), dave.pixelColor(side - 8, side - 8));
  writeScreenshot(rowOf(kErin)->thumbnailWidget(), QStringLiteral("admin-suspended-placeholder"));

  const int requests = peer->receivedCount(NetworkMessageType::UserThumbnailsRequest);
  renderOf(widget);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::UserThumbnailsRequest), requests);
}

TEST_F(UserSearchPeerTest, TheCacheFollowsAnswersItDidNotAskFor) {
  QSignalSpy updated(cache, &UserSearchCache::usersUpdated);
  // An unknown user asked twice: two requests for that user alone.
  EXPECT_TRUE(cache->findUserByUserId(kDave).isNull());
  EXPECT_TRUE(cache->findUserByUserId(kDave).isNull());
  const auto requestsForDave = [&] {
    QList<FlatSet<long long>> found;
    for (const auto& message : peer->receivedMessages(NetworkMessageType::UsersByUserIdsRequest)) {
      const FlatSet<long long>& ids = static_cast<const UsersByUserIdsRequest&>(*message).userIds();
      if (ids.contains(kDave)) found.append(ids);
    }
    return found;
  };
  ASSERT_TRUE(waitUntil([&] { return requestsForDave().size() == 2; }));
  for (const FlatSet<long long>& ids : requestsForDave()) EXPECT_EQ(ids, FlatSet<long long>({kDave}));

  // The server pushes Dave although nobody asked this connection for him.
  const User dave = userWith(kDave, QStringLiteral("dave"), QStringLiteral("Dave"));
  peer->sendToUser(kAlice, UsersByUserIdsResponse(0, UserSet({dave})));
  ASSERT_TRUE(updated.wait(5000));
  EXPECT_EQ(updated.last().first().value<QList<qint64>>(), QList<qint64>{kDave});
  EXPECT_EQ(cache->findUserByUserId(kDave), dave);

  // The same record again announces nothing; a suspended account does, then an empty thumbnail map.
  peer->sendToUser(kAlice, UsersByUserIdsResponse(0, UserSet({dave})));
  const User suspended = User(kDave, dave.userName(), QString(), UserStatus::Suspended, false, dave.properties(), 1000, 2000);
  peer->sendToUser(kAlice, UsersByUserIdsResponse(0, UserSet({suspended})));
  peer->sendToUser(kAlice, UserThumbnailsResponse(0, {}));
  ASSERT_TRUE(waitUntil([&] { return updated.size() == 3; }));
  EXPECT_EQ(updated.at(1).first().value<QList<qint64>>(), QList<qint64>{kDave});
  EXPECT_TRUE(updated.at(2).first().value<QList<qint64>>().isEmpty());

  // An empty thumbnail stops the asking.
  peer->sendToUser(kAlice, UserThumbnailsResponse(0, {{kDave, QByteArray()}}));
  ASSERT_TRUE(waitUntil([&] { return cache->getOrCreateItem(kDave)->isUserThumbnailKnown(); }));
  const int requests = peer->receivedCount(NetworkMessageType::UserThumbnailsRequest);
  EXPECT_TRUE(cache->findUserThumbnailByUserId(kDave).isNull());
  nextTurns();
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::UserThumbnailsRequest), requests);
}

TEST_F(UserSearchPeerTest, TheProfileActionOpensOneReadOnlyOverviewPerProfile) {
  ASSERT_TRUE(search(QStringLiteral("r"), {kCarol, kDave, kErin}));
  const auto profileAction = [&](qint64 userId) {
    return rowOf(userId)->actionBar()->findChildren<ShowFoundUserProfileAction*>().value(0);
  };
  ASSERT_NE(profileAction(kCarol), nullptr);
  profileAction(kCarol)->trigger();
  nextTurns();
  QList<UserProfileOverviewDialog*> overviews = stack->mainWindow()->findChildren<UserProfileOverviewDialog*>();
  ASSERT_EQ(overviews.size(), 1);
  UserProfileOverviewDialog* overview = overviews.first();
  EXPECT_EQ(overview->userId(), kCarol);
  EXPECT_EQ(overview->windowTitle(), QStringLiteral("Carol Green"));
  const QList<MTextField*> fields = overview->form()->findChildren<MTextField*>();
  ASSERT_FALSE(fields.isEmpty());
  for (const MTextField* field : fields) EXPECT_TRUE(field->isReadOnly());
  EXPECT_EQ(static_cast<MTextField*>(overview->form()->editors().at(6))->text(), QStringLiteral("Engineer"));

  // Erin's profile while Carol's is open: Carol's stays the one shown.
  profileAction(kErin)->trigger();
  nextTurns();
  overviews = stack->mainWindow()->findChildren<UserProfileOverviewDialog*>();
  ASSERT_EQ(overviews.size(), 1);
  EXPECT_EQ(overviews.first()->userId(), kCarol);
}

TEST_F(UserSearchPeerTest, TheProfileActionStillOpensTheOverviewAfterItsHostWentAway) {
  ASSERT_TRUE(search(QStringLiteral("erin"), {kErin}));
  auto host = std::make_unique<QWidget>();
  ShowFoundUserProfileAction action(kErin, stack->viewContext, host.get());
  host.reset();
  action.trigger();
  nextTurns();
  UserProfileOverviewDialog* overview = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = window->findChild<UserProfileOverviewDialog*>()) overview = found;
  }
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->userId(), kErin);
  EXPECT_EQ(overview->windowTitle(), QStringLiteral("Erin Huge"));
  delete overview;
  nextTurns();
}

}  // namespace user_search_test
