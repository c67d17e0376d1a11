// The view context over a whole profile stack logged in to the protocol peer: navigation requests
// reach their signals with the ShowRoomWidgetSpec the room layout needs, requests about entities the local data
// lacks are logged with the engine's texts and emit nothing, the unread shortcuts pick their room,
// the room layout's answers come back through out-pointers, pop-ups find their host, and the
// teardown deletes the controller, the model and the network in that order while requests wait.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>

#include <new>

#include "ViewContextFixture.h"
#include "engine/AttachmentEngine.h"
#include "engine/TextMessageEngine.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/TextMessage.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "network/RequestWatcher.h"
#include "protocol/DeleteRoomRequest.h"
#include "protocol/NetworkMessageType.h"
#include "support/LogCapture.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/UiSchemeType.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/mscroll_area/MScrollArea.h"

namespace view_context_navigation_test {

using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Everything the view context emits, in order, as text.
class SignalLog {
 public:
  // The connections belong to the context, not to the log, and their lambdas write into the log.
  // So the context must not be asked for anything once the log is gone. They are direct within one
  // thread, which means the entries are complete as soon as a request returns.
  explicit SignalLog(const ViewContext* viewContext) {
    QObject::connect(viewContext, &ViewContext::showRoomWidgetRequested, viewContext,
                     [this](const ShowRoomWidgetSpec& roomToShow) { entries.append(shown(roomToShow)); });
    QObject::connect(viewContext, &ViewContext::showFirstUnreadTextMessageInRoomRequested, viewContext,
                     [this](qint64 roomId) { entries.append(firstUnread(roomId)); });
    QObject::connect(viewContext, &ViewContext::replyToTextMessageRequested, viewContext,
                     [this](qint64 id) { entries.append(QStringLiteral("reply %1").arg(id)); });
    QObject::connect(viewContext, &ViewContext::showLoginDialogRequested, viewContext,
                     [this] { entries.append(QStringLiteral("login dialog")); });
    QObject::connect(viewContext, &ViewContext::openAttachmentFileRequested, viewContext,
                     [this](const AttachmentDownloadTask& task) {
                       entries.append(QStringLiteral("open ") + task.toString());
                     });
    // A null banner is a request of its own, to take the banner away, and gets an entry too.
    QObject::connect(viewContext, &ViewContext::setBannerWidgetRequested, viewContext, [this](QWidget* banner) {
      entries.append(QStringLiteral("banner ") + (banner ? banner->objectName() : QStringLiteral("none")));
    });
  }

  // Tests build their expected entries with the same functions, so a spec is compared by what its
  // toString() tells.
  static QString shown(const ShowRoomWidgetSpec& roomToShow) { return QStringLiteral("show ") + roomToShow.toString(); }
  static QString firstUnread(qint64 roomId) { return QStringLiteral("first unread %1").arg(roomId); }

  QStringList entries;
};

class ViewContextNavigationTest : public ::testing::Test {
 protected:
  // Everything is put into the peer's store before the client logs in, so that the first
  // synchronisation brings it all into the local data, where the view context looks entities up.
  // Alice is in both rooms, Bob only in the team room and Carol only in the side room.
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    answerPingTimesRequests(*peer);
    PeerStore& store = peer->store();
    store.addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    store.addRoom(kSideRoom, QStringLiteral("Side"), true, {kAlice, kCarol});
    teamMessage = store.addTextMessages(kTeamRoom, kBob, 1, 1'600'000'000'000LL).first();
    sideMessage = store.addTextMessages(kSideRoom, kCarol, 1, 1'600'000'100'000LL).first();
    // Posted as an answer to teamMessage, which makes it a comment: a message that can be shown
    // but has no discussion of its own.
    comment = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("A reply"), teamMessage).textMessageId();
    teamAttachment = peer->seedAttachment(teamMessage, QStringLiteral("plan.pdf"), "plan").attachmentId();
    sideAttachment = peer->seedAttachment(sideMessage, QStringLiteral("notes.txt"), "notes").attachmentId();
    ASSERT_TRUE(peer->start());

    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    TextMessageEngine* messages = stack->engine()->textMessageEngine();
    // These two checks make sure the client holds the comment as a comment and the side room's
    // attachment at all. Without them, the cases for missing or mismatched entities could pass for
    // the wrong reason.
    ASSERT_TRUE(messages->findTextMessageByTextMessageId(comment).isComment());
    ASSERT_FALSE(stack->engine()->attachmentEngine()->findAttachmentByAttachmentId(sideAttachment).isNull());
    // Made after the login, so signals from that phase are not among the entries.
    log = std::make_unique<SignalLog>(stack->viewContext);
  }

  // The stack goes before the peer, so the client closes its connection while the server still
  // exists.
  void TearDown() override {
    log.reset();
    stack.reset();
    peer.reset();
  }

  ViewContext* viewContext() const { return stack->viewContext; }

  // The part that most specs here have in common; a test sets further fields on the copy it gets.
  static ShowRoomWidgetSpec scrolledTo(qint64 roomId, qint64 textMessageId) {
    ShowRoomWidgetSpec roomToShow(roomId);
    roomToShow.m_textMessageIdToScrollTo = textMessageId;
    return roomToShow;
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  std::unique_ptr<SignalLog> log;
  // Identifiers handed out by the peer in SetUp. The case tables below capture the fixture by
  // reference and read them when a request runs.
  qint64 teamMessage = 0;
  qint64 sideMessage = 0;
  qint64 comment = 0;
  qint64 teamAttachment = 0;
  qint64 sideAttachment = 0;
};

TEST_F(ViewContextNavigationTest, ShowRequestsReachTheRoomLayoutWithTheirSpecs) {
  // The expected specs are filled field by field, not taken from the view context, so a field that
  // a request forgets or sets in excess shows up as a difference in the text.
  ShowRoomWidgetSpec shaking(kSideRoom);
  shaking.m_isWindowShakeRequired = true;
  ShowRoomWidgetSpec withMargin = scrolledTo(kTeamRoom, teamMessage);
  withMargin.m_textMessageToScrollToVerticalMargin = 40;
  withMargin.m_isTextMessageToScrollToVerticalMarginFixed = true;
  // Leaves the fixed flag at its default, while the request passes false for it. Together with
  // withMargin this covers both values of the flag.
  ShowRoomWidgetSpec withMinimumMargin = scrolledTo(kTeamRoom, teamMessage);
  withMinimumMargin.m_textMessageToScrollToVerticalMargin = 0;
  ShowRoomWidgetSpec atTextPosition = scrolledTo(kSideRoom, sideMessage);
  atTextPosition.m_textMessageTextPosition = 12;
  // The message stays in the spec next to the attachment, as the layout has to scroll to the
  // message that holds it.
  ShowRoomWidgetSpec atAttachment = scrolledTo(kTeamRoom, teamMessage);
  atAttachment.m_attachmentIdToScrollTo = teamAttachment;
  ShowRoomWidgetSpec editing = scrolledTo(kTeamRoom, teamMessage);
  editing.m_isTextMessageEditRequired = true;
  ShowRoomWidgetSpec discussionAtTop = scrolledTo(kTeamRoom, teamMessage);
  discussionAtTop.m_isOpenDiscussionIfPossibleRequired = true;
  discussionAtTop.m_positionToOpenDiscussionAt = OpenDiscussionPosition::Top;
  // Copies the spec for the top, so that the two differ in the position alone.
  ShowRoomWidgetSpec discussionAtBottom = discussionAtTop;
  discussionAtBottom.m_positionToOpenDiscussionAt = OpenDiscussionPosition::Bottom;

  // Most requests name only a message; the room comes from the local data. For the comment, for
  // example, the caller gives just its id and the spec must carry kTeamRoom, the room it was
  // posted in.
  const struct {
    const char* name;
    std::function<void(ViewContext*)> request;
    ShowRoomWidgetSpec expected;
  } cases[] = {
      {"room", [](ViewContext* c) { c->showRoom(kTeamRoom); }, ShowRoomWidgetSpec(kTeamRoom)},
      // Passed on as it is, unchecked: a nudge from a room not synchronised yet still shakes.
      {"request as given", [&](ViewContext* c) { c->showRoomWidget(shaking); }, shaking},
      {"message", [&](ViewContext* c) { c->showTextMessageInRoom(sideMessage); }, scrolledTo(kSideRoom, sideMessage)},
      {"comment", [&](ViewContext* c) { c->showTextMessageInRoom(comment); }, scrolledTo(kTeamRoom, comment)},
      {"fixed margin", [&](ViewContext* c) { c->showTextMessageInRoomWithVerticalMargin(teamMessage, 40, true); },
       withMargin},
      {"minimum margin", [&](ViewContext* c) { c->showTextMessageInRoomWithVerticalMargin(teamMessage, 0, false); },
       withMinimumMargin},
      {"text position", [&](ViewContext* c) { c->showTextMessageInRoomWithTextPosition(sideMessage, 12); },
       atTextPosition},
      {"attachment", [&](ViewContext* c) { c->showAttachmentInRoom(teamMessage, teamAttachment); }, atAttachment},
      {"edit", [&](ViewContext* c) { c->editTextMessage(teamMessage); }, editing},
      {"discussion at top",
       [&](ViewContext* c) { c->openDiscussion(teamMessage, OpenDiscussionPosition::Top); }, discussionAtTop},
      {"discussion at bottom",
       [&](ViewContext* c) { c->openDiscussion(teamMessage, OpenDiscussionPosition::Bottom); }, discussionAtBottom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->entries.clear();
    // A new capture for each case, so that a message logged by one isn't counted against the next.
    LogCapture capture;
    c.request(viewContext());
    // Compares the whole list: a request that emits twice, or emits another signal besides, fails
    // as well.
    EXPECT_EQ(log->entries, QStringList{SignalLog::shown(c.expected)});
    EXPECT_EQ(capture.messages(QtCriticalMsg), QStringList());
  }
}

TEST_F(ViewContextNavigationTest, MissingEntitiesAreLoggedWithTheEnginesTextsAndNothingIsEmitted) {
  // A compile-time constant, so the lambdas below can use it without capturing it. The expected
  // texts spell the number out and have to change along with it.
  constexpr qint64 kMissing = 987654;
  const QString noMessage = QStringLiteral("TextMessage not found by textMessageId=987654.");
  const struct {
    const char* name;
    std::function<void(ViewContext*)> request;
    QString logged;
  } cases[] = {
      {"room", [](ViewContext* c) { c->showRoom(kMissing); }, QStringLiteral("Room not found by roomId=987654.")},
      {"message", [](ViewContext* c) { c->showTextMessageInRoom(kMissing); }, noMessage},
      {"message with margin", [](ViewContext* c) { c->showTextMessageInRoomWithVerticalMargin(kMissing, 4, true); },
       noMessage},
      {"message at position", [](ViewContext* c) { c->showTextMessageInRoomWithTextPosition(kMissing, 3); }, noMessage},
      {"edit", [](ViewContext* c) { c->editTextMessage(kMissing); }, noMessage},
      {"discussion", [](ViewContext* c) { c->openDiscussion(kMissing, OpenDiscussionPosition::Top); }, noMessage},
      // The attachment is not even looked up for a missing message.
      {"attachment of a missing message", [](ViewContext* c) { c->showAttachmentInRoom(kMissing, kMissing + 1); },
       noMessage},
      {"missing attachment", [&](ViewContext* c) { c->showAttachmentInRoom(teamMessage, kMissing); },
       QStringLiteral("Attachment not found by attachmentId=987654.")},
      {"attachment of another message", [&](ViewContext* c) { c->showAttachmentInRoom(teamMessage, sideAttachment); },
       QStringLiteral("There is no Attachment with m_attachmentId= %1  in TextMessage with m_textMessageId= %2")
           .arg(sideAttachment)
           .arg(teamMessage)},
      {"discussion of a comment", [&](ViewContext* c) { c->openDiscussion(comment, OpenDiscussionPosition::Bottom); },
       QStringLiteral("Cannot open a discussion for a comment")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->entries.clear();
    LogCapture capture;
    c.request(viewContext());
    // Exactly one message is expected, which shows that a request stops at its first failed check.
    // With kMissing as the message and kMissing + 1 as the attachment, a lookup that went on would
    // add a second text about 987655.
    EXPECT_EQ(capture.messages(QtCriticalMsg), QStringList{c.logged});
    // An error must not reach the layout as a spec that is only half filled.
    EXPECT_EQ(log->entries, QStringList());
  }
}

TEST_F(ViewContextNavigationTest, UnreadShortcutsShowTheFirstRoomWithUnreadMessagesOnly) {
  // A reference to the model's live summary, not a copy: its counts change while waitUntil() lets
  // the event loop run.
  const UnreadTextMessagesSummary& unread = stack->model()->unreadTextMessagesSummary();
  ASSERT_TRUE(waitUntil([&] {
    return unread.unreadTextMessagesByRoomCount(kTeamRoom) > 0 && unread.unreadTextMessagesByRoomCount(kSideRoom) > 0;
  }));

  // The lowest room id, not the room whose message came last.
  peer->postTextMessage(kCarol, kSideRoom, QStringLiteral("Newest"));
  // One seeded message and the new one make 2. Waiting for the count ensures that the newest
  // message is known to the client before the shortcut chooses a room.
  ASSERT_TRUE(waitUntil([&] { return unread.unreadTextMessagesByRoomCount(kSideRoom) == 2; }));
  viewContext()->showFirstUnreadTextMessages();
  // Two signals in this order: the room has to be shown before it can be asked for its first
  // unread message. The extra parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(log->entries,
            (QStringList{SignalLog::shown(ShowRoomWidgetSpec(kTeamRoom)), SignalLog::firstUnread(kTeamRoom)}));

  log->entries.clear();
  // Here the caller's room counts, although the team room has unread messages too.
  viewContext()->showFirstUnreadTextMessagesInRoom(kSideRoom);
  EXPECT_EQ(log->entries,
            (QStringList{SignalLog::shown(ShowRoomWidgetSpec(kSideRoom)), SignalLog::firstUnread(kSideRoom)}));

  // Once the other device has read everything, both do nothing.
  log->entries.clear();
  // Copied into lists of their own before anything is marked, because the summary drops the ids as
  // the news of the reading arrives.
  const QList<long long> sideIds(unread.unreadTextMessageIdsByRoomId(kSideRoom).list());
  const QList<long long> teamIds(unread.unreadTextMessageIdsByRoomId(kTeamRoom).list());
  // A result above 0 shows that the peer did mark something; otherwise the wait below could only
  // run out.
  ASSERT_GT(peer->markTextMessagesRead(kAlice, sideIds + teamIds, 1'700'000'000'000LL), 0);
  // The total covers all rooms, so neither shortcut has anything left to find.
  ASSERT_TRUE(waitUntil([&] { return unread.unreadTextMessagesTotalCount() == 0; }));
  viewContext()->showFirstUnreadTextMessagesInRoom(kSideRoom);
  viewContext()->showFirstUnreadTextMessages();
  EXPECT_EQ(log->entries, QStringList());
}

TEST_F(ViewContextNavigationTest, RequestsWithoutChecksArePassedOnAsGiven) {
  QWidget banner;
  banner.setObjectName(QStringLiteral("sync banner"));
  // No such file is needed, since the receivers here only take down the task.
  const AttachmentDownloadTask task(teamAttachment, QStringLiteral("/tmp/plan.pdf"),
                                    AttachmentDownloadTaskState::Completed);
  viewContext()->startReplyToTextMessage(teamMessage);
  viewContext()->showLoginDialog();
  viewContext()->openAttachmentFile(task);
  viewContext()->setBannerWidget(&banner);
  // Null is passed on like any other banner and isn't swallowed as an empty request.
  viewContext()->setBannerWidget(nullptr);
  EXPECT_EQ(log->entries, (QStringList{QStringLiteral("reply %1").arg(teamMessage), QStringLiteral("login dialog"),
                                       QStringLiteral("open ") + task.toString(), QStringLiteral("banner sync banner"),
                                       QStringLiteral("banner none")}));

  // The task arrives unchanged through a queued connection too.
  QList<AttachmentDownloadTask> queued;
  // A queued connection copies its arguments into an event, which works only for types that Qt's
  // meta-type system knows. This would fail if the task stopped being one.
  QObject::connect(viewContext(), &ViewContext::openAttachmentFileRequested, viewContext(),
                   [&](const AttachmentDownloadTask& received) { queued.append(received); }, Qt::QueuedConnection);
  viewContext()->openAttachmentFile(task);
  nextTurns();
  // Only the second request is in the list, as the receiver was connected after the first.
  EXPECT_EQ(queued, QList<AttachmentDownloadTask>{task});
}

TEST_F(ViewContextNavigationTest, TheRoomLayoutAnswersThroughOutPointersWhenConnectedDirectly) {
  // With no receiver connected nobody writes through the pointer, and the caller gets the value it
  // was preset to: no widget, and Single.
  EXPECT_EQ(viewContext()->findRoomWidget(kTeamRoom), nullptr);
  EXPECT_EQ(viewContext()->uiSchemeType(), UiSchemeType::Single);

  // A layout that shows the team room in a split.
  QWidget teamRoomWidget;
  // Writes only for the room it shows. For the side room it leaves the pointer's target alone, so
  // the preset null comes back.
  QObject::connect(viewContext(), &ViewContext::findRoomWidgetRequested, viewContext(),
                   [&](qint64 roomId, QWidget** out) {
                     if (roomId == kTeamRoom) *out = &teamRoomWidget;
                   });
  QObject::connect(viewContext(), &ViewContext::uiSchemeTypeRequested, viewContext(),
                   [](UiSchemeType* out) { *out = UiSchemeType::Split; });
  EXPECT_EQ(viewContext()->findRoomWidget(kTeamRoom), &teamRoomWidget);
  EXPECT_EQ(viewContext()->findRoomWidget(kSideRoom), nullptr);
  EXPECT_EQ(viewContext()->uiSchemeType(), UiSchemeType::Split);

  // A queued receiver answers too late: the caller has the defaults.
  QObject::disconnect(viewContext(), &ViewContext::uiSchemeTypeRequested, nullptr, nullptr);
  int lateAnswers = 0;
  // By the time this runs, the call that passed the pointer has returned and the variable behind
  // it is gone. The receiver therefore only counts and must not write through its argument.
  QObject::connect(viewContext(), &ViewContext::uiSchemeTypeRequested, viewContext(),
                   [&](UiSchemeType*) { ++lateAnswers; }, Qt::QueuedConnection);
  EXPECT_EQ(viewContext()->uiSchemeType(), UiSchemeType::Single);
  EXPECT_EQ(lateAnswers, 0);
  nextTurns();
  // The receiver did run in the end, so the 0 above means late and not unconnected.
  EXPECT_EQ(lateAnswers, 1);
}

TEST_F(ViewContextNavigationTest, PopupsAppearOverTheActiveWindow) {
  // The stack activated its main window, yet the host is the main widget inside it, not the window
  // itself.
  EXPECT_EQ(viewContext()->hostWidgetForPopupIn(), stack->mainWidget());
  auto* menu = new MMenu(QStringLiteral("Room"));
  menu->addAction(QStringLiteral("Rename"));
  QPointer<MMenu> guard = menu;
  viewContext()->popup(menu);
  // Checked before the menu's place in the window, as a menu that wasn't put into a scroll area
  // has not been popped up.
  ASSERT_TRUE(menu->scrollArea());
  EXPECT_TRUE(stack->mainWidget()->isAncestorOf(menu));
  delete menu;
  // Lets the overlay of the deleted menu end before the dialog opens.
  nextTurns();

  // A dialog over the main window hosts the pop-ups opened from it.
  QDialog dialog(stack->mainWindow());
  dialog.resize(200, 150);
  dialog.show();
  // Activated by hand, so that the test doesn't depend on when a window system hands over the
  // focus.
  QApplication::setActiveWindow(&dialog);
  EXPECT_EQ(viewContext()->hostWidgetForPopupIn(), &dialog);
  auto* inDialog = new MMenu(QStringLiteral("Choose"));
  viewContext()->popup(inDialog);
  EXPECT_TRUE(dialog.isAncestorOf(inDialog));
  delete inDialog;
  dialog.hide();

  // Starts only now, so that warnings from the steps above are not counted.
  LogCapture capture;
  QApplication::setActiveWindow(nullptr);
  // Makes sure there really is no active window; otherwise the next check would pass through the
  // ordinary path.
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  // Called once only, because each call without an active window may warn and exactly one warning
  // is expected below.
  EXPECT_EQ(viewContext()->hostWidgetForPopupIn(), stack->mainWidget());
  EXPECT_EQ(capture.messages(QtWarningMsg), QStringList{QStringLiteral("No active window")});
}

// A per-profile object of the view layer as the views make theirs.
class ProfileSingleton : public QObject {
 public:
  using QObject::QObject;
  // Q_FUNC_INFO has to be taken inside this function, since the name is cut out of its signature.
  // The name depends on the class alone, so one static serves all contexts. The factory makes the
  // object a child of the context, which both keeps it findable and ends it with the context.
  static ProfileSingleton* instance(ViewContext* viewContext) {
    static const QString name = ViewContext::perContextInstanceName(Q_FUNC_INFO);
    return viewContext->perContextInstance<ProfileSingleton>(
        name, [](ViewContext* parent) { return new ProfileSingleton(parent); });
  }
};

TEST_F(ViewContextNavigationTest, PerProfileSingletonsAreFoundAmongTheContextsChildren) {
  // Another object of that name, or of that class under another name, is not it.
  auto* namesake = new QObject(viewContext());
  namesake->setObjectName(QStringLiteral("ProfileSingleton"));
  // Between them the two decoys match one condition each: the plain QObject has the name, this one
  // has the class. Only a search that asks for both passes them over.
  auto* unnamed = new ProfileSingleton(viewContext());

  ProfileSingleton* singleton = ProfileSingleton::instance(viewContext());
  ASSERT_NE(singleton, nullptr);
  EXPECT_NE(singleton, unnamed);
  // The name is set by perContextInstance(), not by the factory; later searches depend on it.
  EXPECT_EQ(singleton->objectName(), QStringLiteral("ProfileSingleton"));
  EXPECT_EQ(singleton->parent(), viewContext());
  // A second request must find the child and not run the factory again.
  EXPECT_EQ(ProfileSingleton::instance(viewContext()), singleton);
}

// One asked for again and again in a row, as every message widget of a history asks for some.
class KeptProfileSingleton : public QObject {
 public:
  using QObject::QObject;
  // The kept answer is shared by all contexts of the process. It is good only for the context that
  // asked last and only while the object lives, which is what the test below tries out.
  static KeptProfileSingleton* instance(ViewContext* viewContext) {
    static LastPerContextInstance<KeptProfileSingleton> last;
    static const QString name = ViewContext::perContextInstanceName(Q_FUNC_INFO);
    return last.get(viewContext, name, [](ViewContext* parent) { return new KeptProfileSingleton(parent); });
  }
};

TEST_F(ViewContextNavigationTest, AKeptSingletonIsTheOneOfTheContextAskingWhicheverAskedBefore) {
  // A context without profile, model or network is enough here: it only serves as a second parent
  // for the singletons.
  ViewContext other(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  KeptProfileSingleton* mine = KeptProfileSingleton::instance(viewContext());
  KeptProfileSingleton* others = KeptProfileSingleton::instance(&other);
  ASSERT_NE(mine, others);
  EXPECT_EQ(mine->parent(), viewContext());
  EXPECT_EQ(others->parent(), &other);
  // The calls above asked for the other context last, so the first row is already a change of
  // context. The rows then go through a repeat, a change, a repeat and a change back.
  const struct {
    ViewContext* context;
    KeptProfileSingleton* expected;
  } asks[] = {{viewContext(), mine}, {viewContext(), mine}, {&other, others}, {&other, others}, {viewContext(), mine}};
  for (const auto& ask : asks) EXPECT_EQ(KeptProfileSingleton::instance(ask.context), ask.expected);

  // One deleted while its context lives is made again, once.
  delete others;
  KeptProfileSingleton* remade = KeptProfileSingleton::instance(&other);
  ASSERT_NE(remade, nullptr);
  EXPECT_EQ(remade->parent(), &other);
  // Counts the children and doesn't compare addresses, because the new object may be given the
  // memory of the deleted one.
  EXPECT_EQ(other.findChildren<KeptProfileSingleton*>().size(), 1);
  EXPECT_EQ(KeptProfileSingleton::instance(&other), remade);

  // A context made where the one asked last stood finds its own.
  alignas(ViewContext) unsigned char place[sizeof(ViewContext)];
  auto* first = new (place) ViewContext(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  QPointer<KeptProfileSingleton> firstsOwn = KeptProfileSingleton::instance(first);
  // An explicit destructor call, since the memory isn't from the heap and must not go to delete.
  // As a QObject the context deletes its children here, so its singleton is gone too.
  first->~ViewContext();
  ASSERT_TRUE(firstsOwn.isNull());
  auto* second = new (place) ViewContext(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // Confirms that the case is the intended one: with different addresses the checks below would
  // prove nothing.
  ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
  KeptProfileSingleton* secondsOwn = KeptProfileSingleton::instance(second);
  ASSERT_NE(secondsOwn, nullptr);
  EXPECT_EQ(secondsOwn->parent(), second);
  EXPECT_EQ(KeptProfileSingleton::instance(second), secondsOwn);
  // Has to be called by hand, as the buffer is only bytes to the compiler and leaving the scope
  // would destroy nothing.
  second->~ViewContext();
  EXPECT_EQ(KeptProfileSingleton::instance(viewContext()), mine);
}

TEST_F(ViewContextNavigationTest, TeardownDeletesControllerModelAndNetworkInThatOrderWhileRequestsWait) {
  // The server takes the requests and never answers.
  peer->setMessageHandler(NetworkMessageType::DeleteRoomRequest, [](PeerLink&, const NetworkMessage&) {});
  // One request has the context as its source and the other has none, so the teardown is seen to
  // end the watchers of both kinds.
  QPointer<RequestWatcher> fromContext = stack->network()->sendUserTriggeredRequest(
      DeleteRoomRequest(Request::nextRequestId(), kTeamRoom), viewContext());
  QPointer<RequestWatcher> withoutSource =
      stack->network()->sendWatchedRequest(DeleteRoomRequest(Request::nextRequestId(), kSideRoom));
  // Waits until the server has both, so they are truly under way and not just queued in the
  // client.
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::DeleteRoomRequest) == 2; }));
  ASSERT_TRUE(fromContext && withoutSource);

  QStringList deleted;
  // The name is captured by value because the object can't be asked for it any more: destroyed()
  // comes from QObject's destructor, when the derived parts are already gone. The list is captured
  // by reference and collects the names in the order of the signals.
  const auto record = [&](QObject* object, const QString& name) {
    QObject::connect(object, &QObject::destroyed, [&deleted, name] { deleted.append(name); });
  };
  // Must exist before the teardown to take part in it; it is made on first request.
  ProfileSingleton* singleton = ProfileSingleton::instance(viewContext());
  record(singleton, QStringLiteral("singleton"));
  // These objects are reached through the context, so they have to be connected while it still
  // lives.
  record(stack->network(), QStringLiteral("network"));
  record(stack->model(), QStringLiteral("model"));
  record(viewContext()->controller(), QStringLiteral("controller"));
  record(stack->engine(), QStringLiteral("engine"));

  // As the main widget leaves it: deleted on the next turn of the event loop.
  viewContext()->deleteLater();
  nextTurns();
  // The stack holds the context in a QPointer, so its destructor later deletes null, which does
  // nothing.
  ASSERT_TRUE(stack->viewContext.isNull());
  // The engine goes with the model, before the network; the per-profile objects last.
  EXPECT_EQ(deleted, (QStringList{QStringLiteral("controller"), QStringLiteral("model"), QStringLiteral("engine"),
                                  QStringLiteral("network"), QStringLiteral("singleton")}));
  // Both watchers are gone although no answer came, so a waiting request doesn't outlive the
  // teardown.
  EXPECT_TRUE(fromContext.isNull());
  EXPECT_TRUE(withoutSource.isNull());
  // The connection went with the network.
  EXPECT_TRUE(waitUntil([&] { return peer->connectionCount() == 0; }));
}

}  // namespace view_context_navigation_test
