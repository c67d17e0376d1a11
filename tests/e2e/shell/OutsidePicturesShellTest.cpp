// The real main window logged in to the protocol peer, the server on a thread of its own, while
// bob sends pictures that are small on the wire and vast inside (an SVG of one rectangle and
// millions of empty groups, gzip'd): attached to a message (which comes down by itself), inlined in
// a message, on a web server the message names, and as his user picture. None of them makes a turn
// of the window's thread much longer than the turns an ordinary picture's message took, and the
// next start with all of them stored (and two more sent while the window was closed) takes no
// longer turns than the start before they came; the window shows the placeholders and says why
// the file cannot be shown.
#include <QSignalSpy>
#include <QThreadPool>

#include <algorithm>
#include <functional>

#include "LongestTurn.h"
#include "PeerThreadShellFixture.h"
#include "RoomViewSupport.h"
#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "core/html_util/MarkupBounds.h"
#include "core/safe_picture/DecodedPictures.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/Engine.h"
#include "engine/UserPictureEngine.h"
#include "model/Model.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessage.h"
#include "model_types/UserPicture.h"
#include "network/Network.h"
#include "platform/secret_store/SecretStore.h"
#include "tests/peer/PeerStore.h"
#include "tests/support/Gzip.h"
#include "tests/support/HostilePictures.h"
#include "tests/support/PlainPictures.h"
#include "tests/views/web_resources/LocalHttpServer.h"
#include "view_util/ViewContext.h"
#include "views/attachment_widget/AttachmentWidget.h"
#include "views/attachment_widget/impl/common_widgets/AttachmentStateWidgets.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "views/text_message_widget/impl/TextMessageWidgetImpl.h"
#include "views/user_picture_kit/UserPictureCache.h"

namespace shell_test {
namespace outside_pictures {

using text_message_pane_impl::TextMessageStackView;

// A turn of the window's thread may take this many times the longest turn that an ordinary
// picture's message took (or, for a start, the start before the pictures came): the work around a
// message comes in turns of a few milliseconds, a picture decoded on the thread took a thousand
// times as long.
constexpr qint64 kAllowedTimes = 10;

// One red square and then empty groups up to that size, gzip'd: a thousandth of it on the wire.
QByteArray emptyGroupsSvgz(qsizetype inflatedBytes) {
  return gzipped(hostile_pictures::svgOfEmptyGroups(inflatedBytes), 9);
}

// An ordinary drawing, gzip'd too.
QByteArray ordinarySvgz() {
  return gzipped(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><rect width=\"64\" height=\"64\" "
      "fill=\"#0000c0\"/><circle cx=\"32\" cy=\"32\" r=\"20\" fill=\"#ffffff\"/></svg>");
}

enum class Way { Attached, Inlined, OnTheWeb, AsUserPicture };

const char* nameOf(Way way) {
  switch (way) {
    case Way::Attached: return "attached";
    case Way::Inlined: return "inlined";
    case Way::OnTheWeb: return "on the web";
    case Way::AsUserPicture: return "as the user picture";
  }
  return "";
}

class OutsidePicturesShellTest : public PeerThreadShellFixture {
 protected:
  void SetUp() override {
    PeerThreadShellFixture::SetUp();
    TextMessageWidgetSlots::instance().createAttachmentWidget = &AttachmentWidget::createImpl;
    startServer([this](ProtocolPeer& peer) {
      for (int i = 0; i < 5; ++i) {
        m_lastId =
            peer.postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("Earlier message %1").arg(i)).textMessageId();
      }
    });
    saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword, LogsInByItself::Yes);
  }

  void TearDown() override {
    PeerThreadShellFixture::TearDown();
    TextMessageWidgetSlots::instance().createAttachmentWidget = nullptr;
  }

  ViewContext* context() const { return mainWidget->viewContext(); }
  Engine* engine() const { return context()->model()->engine(); }

  // The window opened (again, for a restart), its profile logged in through the form it shows
  // filled in (or by itself), and the room chosen in the navigation pane, with the last message
  // shown at the bottom and every picture it waits for decoded.
  bool startAndOpenTheRoom(LongestTurn& turns, const std::function<bool()>& arrived = [] { return true; }) {
    turns.step([&] {
      openMainWindow();
      // Tall enough to show every message sent in the test at once.
      window->resize(900, 3000);
    });
    // The welcome tab's form, when the profile has not begun to log in by itself already.
    if (UserLoginForm* form = qobject_cast<MainWidget*>(tab(0)) ? nullptr : findInApp<UserLoginForm>())
      turns.step([&] { QTest::mouseClick(form->loginButton(), Qt::LeftButton); });
    if (!turns.turnUntil([&] {
          mainWidget = qobject_cast<MainWidget*>(tab(0));
          return mainWidget && context()->network()->isLoggedIn() &&
                 !context()->controller()->syncProgressInfo().isInProgress();
        }))
      return false;
    if (!isTheRoomOpen()) {
      navigation_pane_impl::RoomItemWidget* item = nullptr;
      if (!turns.turnUntil([&] { return (item = shownRoomItem(mainWidget, kGeneralRoomId)) != nullptr; }))
        return false;
      turns.step([&] { QTest::mouseClick(item, Qt::LeftButton, {}, item->rect().center()); });
    }
    return turns.turnUntil([&] { return isTheRoomOpen(); }) && settle(turns, m_lastId, arrived);
  }

  bool isTheRoomOpen() {
    auto* room = dynamic_cast<room_widget_impl::RoomWidgetImpl*>(context()->findRoomWidget(kGeneralRoomId));
    if (!room || !room->isVisible()) return false;
    history = historyOf(room);
    return history->isAtBottom();
  }

  // Until the message shows at the bottom, what else it waits for is there, no picture is being
  // decoded any more and the room's messages have been read (their fade ends a second and a half
  // after they show, and marking them read is work of its own that would otherwise fall into the
  // next message's measure); then a few turns more for what the decoded pictures bring.
  bool settle(LongestTurn& turns, qint64 textMessageId, const std::function<bool()>& arrived) {
    if (!turns.turnUntil([&] {
          return showsAtTheBottom(history, textMessageId) && arrived() &&
                 QThreadPool::globalInstance()->activeThreadCount() == 0 &&
                 DecodedPictures::pool()->activeThreadCount() == 0 &&
                 context()->model()->unreadTextMessagesSummary().unreadTextMessagesByRoomCount(kGeneralRoomId) == 0;
        }))
      return false;
    int passes = 0;
    return turns.turnUntil([&] { return ++passes > 20; });
  }

  // What bob sent, and how long a turn of alice's window was at most from then until it showed.
  struct Sent {
    Way way = Way::Attached;
    QString label;
    QByteArray picture;
    qint64 textMessageId = -1;
    QUrl url;  // of an inlined picture or one on the web
    qint64 longestMicros = 0;
  };

  // Bob sends it; arrived tells when what the message brings besides is there.
  Sent post(Way way, const QByteArray& picture, const QString& label, std::function<bool()>* arrived) {
    Sent sent;
    sent.way = way;
    sent.label = label;
    sent.picture = picture;
    *arrived = [] { return true; };
    switch (way) {
      case Way::Attached: {
        qint64 attachmentId = -1;
        server.run([&] {
          ProtocolPeer& peer = server.peer();
          sent.textMessageId =
              peer.postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("A drawing, ") + label).textMessageId();
          attachmentId = peer.seedAttachment(sent.textMessageId, label + QStringLiteral(".svg"), picture, QByteArray(),
                                             kBobId)
                             .attachmentId();
          peer.announceDataSyncRequired({kAliceId});
        });
        // It comes down by itself, for its thumbnail.
        *arrived = [this, attachmentId] {
          AttachmentDownloadTaskEngine* downloads = engine()->attachmentDownloadTaskEngine();
          return downloads->findAttachmentDownloadTaskByAttachmentId(attachmentId).state() ==
                 AttachmentDownloadTaskState::Completed;
        };
        break;
      }
      case Way::Inlined: {
        sent.url = QUrl(QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(picture.toBase64()));
        const QString html = QStringLiteral("<p>A drawing, %1 <img src=\"%2\"></p>").arg(label, sent.url.toString());
        server.run([&] {
          sent.textMessageId = server.peer()
                                   .postTextMessageWithMarkup(kBobId, kGeneralRoomId, html, TextMarkupType::TextHtml)
                                   .textMessageId();
        });
        break;
      }
      case Way::OnTheWeb: {
        const QByteArray path = "/" + label.toLatin1() + ".svg";
        web.answer(path, web_resources_test::LocalHttpServer::ok(picture));
        sent.url = web.url(QString::fromLatin1(path));
        const QString markdown = QStringLiteral("A drawing, %1 ![drawing](%2)").arg(label, sent.url.toString());
        server.run([&] {
          sent.textMessageId =
              server.peer()
                  .postTextMessageWithMarkup(kBobId, kGeneralRoomId, markdown, TextMarkupType::TextMarkdown)
                  .textMessageId();
        });
        *arrived = [this, path] { return web.requestCount(path) > 0; };
        break;
      }
      case Way::AsUserPicture:
        server.run([&] {
          server.peer().setUserPicture(kBobId, picture);
          sent.textMessageId =
              server.peer().postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("My new picture, ") + label)
                  .textMessageId();
        });
        *arrived = [this, picture] {
          return engine()->userPictureEngine()->findUserPictureByUserId(kBobId).imageData() == picture;
        };
        break;
    }
    m_lastId = sent.textMessageId;
    return sent;
  }

  // ... while alice's window shows the room.
  Sent send(Way way, const QByteArray& picture, const QString& label) {
    std::function<bool()> arrived;
    Sent sent = post(way, picture, label, &arrived);
    LongestTurn turns;
    EXPECT_TRUE(settle(turns, sent.textMessageId, arrived)) << nameOf(way) << ", " << label.toStdString();
    sent.longestMicros = turns.longestMicros();
    return sent;
  }

  // Whether the window shows what it shows of a picture once it is read: the picture, or for one
  // that cannot be (shown is false) the placeholder, the attachment's words of why, the user's
  // placeholder picture.
  void expectShown(const Sent& sent, bool shown) {
    SCOPED_TRACE(std::string(nameOf(sent.way)) + ", " + sent.label.toStdString());
    text_message_widget_impl::TextMessageWidgetImpl* widget = messageWidgetOf(history, sent.textMessageId);
    ASSERT_NE(widget, nullptr);
    switch (sent.way) {
      case Way::Attached: {
        const auto labels = widget->findChildren<attachment_widget_impl::AttachmentInfoLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.first()->text().contains(QStringLiteral("cannot be shown")), !shown)
            << labels.first()->text().toStdString();
        break;
      }
      case Way::Inlined:
      case Way::OnTheWeb: {
        const QImage image = widget->bubble()->body()->document()->resource(QTextDocument::ImageResource, sent.url)
                                 .value<QImage>();
        EXPECT_EQ(image.isNull(), !shown);
        break;
      }
      case Way::AsUserPicture: {
        // Drawn on the pool: the first answer is transparent, the picture follows. (Each answer
        // before it starts another drawing.)
        UserPictureCache* pictures = UserPictureCache::instance(context());
        QSignalSpy drawn(pictures, &UserPictureCache::userPictureChanged);
        QImage picture = pictures->userPicture(kBobId, QSize(32, 32), 0, 1.0, QColor());
        if (picture.pixelColor(2, 2).alpha() != 255) {
          ASSERT_TRUE(drawn.wait(kWaitMillis));
          picture = pictures->userPicture(kBobId, QSize(32, 32), 0, 1.0, QColor());
        }
        ASSERT_EQ(picture.pixelColor(2, 2).alpha(), 255);
        EXPECT_EQ(picture.pixelColor(2, 2) == QColor(Qt::darkBlue), shown);
        EXPECT_NE(picture.pixelColor(2, 2), QColor(Qt::red)) << "the picture inside the SVG";
        break;
      }
    }
  }

  MainWidget* mainWidget = nullptr;
  TextMessageStackView* history = nullptr;
  web_resources_test::LocalHttpServer web;
  qint64 m_lastId = -1;
};

TEST_F(OutsidePicturesShellTest, PicturesVastInsideCostTheWindowNoMoreThanOrdinaryOnesNorAtTheNextStart) {
  // About 8 and 30 KiB on the wire; the large one inlined as large as a message's text takes it.
  const QByteArray small = emptyGroupsSvgz(8 * 1024 * 1024);
  const QByteArray large = emptyGroupsSvgz(30 * 1024 * 1024);
  const QByteArray largeInlined = emptyGroupsSvgz(23 * 1024 * 1024);
  ASSERT_LT(small.size(), 9 * 1024);
  ASSERT_LT(large.size(), 32 * 1024);
  ASSERT_LT(largeInlined.toBase64().size() + 100, MarkupBounds::MaxTextLength);
  LongestTurn firstStart;  // of a window made for the first time: no measure of the others
  ASSERT_TRUE(startAndOpenTheRoom(firstStart));

  const Way ways[] = {Way::AsUserPicture, Way::Attached, Way::Inlined, Way::OnTheWeb};
  QList<Sent> ordinary;
  qint64 ordinaryLongest = 0;
  for (const Way way : ways) {
    const QByteArray picture =
        way == Way::AsUserPicture ? plain_pictures::pngOf(QSize(64, 64), Qt::darkBlue) : ordinarySvgz();
    ordinary.append(send(way, picture, QStringLiteral("ordinary")));
    ordinaryLongest = std::max(ordinaryLongest, ordinary.last().longestMicros);
    if (HasFailure()) return;
  }
  for (const Sent& sent : ordinary) expectShown(sent, true);

  // The next start; what bob sends while the window is closed comes with the start's
  // synchronisation.
  const auto restart = [&](LongestTurn& turns, const std::function<std::function<bool()>()>& whileClosed) {
    ASSERT_TRUE(config->secretStore()->waitForPendingChanges());
    delete window.data();
    mainWidget = nullptr;
    history = nullptr;
    nextTurns();
    config.reset();
    nextTurns();
    const std::function<bool()> arrived = whileClosed();
    config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(keyring));
    ASSERT_TRUE(startAndOpenTheRoom(turns, arrived));
  };
  // An inlined picture and one on the web that no start of the program has decoded yet.
  const auto sendWhileClosed = [&](const QByteArray& inlined, const QByteArray& onTheWeb, const QString& label,
                                   QList<Sent>* sent) {
    std::function<bool()> inlinedArrived;
    std::function<bool()> webArrived;
    sent->append(post(Way::Inlined, inlined, label, &inlinedArrived));
    sent->append(post(Way::OnTheWeb, onTheWeb, label, &webArrived));
    return std::function<bool()>([=] { return inlinedArrived() && webArrived(); });
  };
  // With the ordinary pictures stored.
  QList<Sent> ordinaryMeanwhile;
  LongestTurn ordinaryStart;
  restart(ordinaryStart,
          [&] { return sendWhileClosed(ordinarySvgz(), ordinarySvgz(), QStringLiteral("later"), &ordinaryMeanwhile); });
  if (HasFatalFailure()) return;
  for (const Sent& sent : ordinary + ordinaryMeanwhile) expectShown(sent, true);

  QList<Sent> vast;
  for (const Way way : ways) {
    const QByteArray& largeOne = way == Way::Inlined ? largeInlined : large;
    for (const auto& [picture, label] :
         {std::pair(small, QStringLiteral("small")), std::pair(largeOne, QStringLiteral("large"))}) {
      vast.append(send(way, picture, label));
      EXPECT_LE(vast.last().longestMicros, kAllowedTimes * ordinaryLongest)
          << nameOf(way) << ", " << label.toStdString()
          << ": the longest turn in µs, against ten times an ordinary one's";
      if (HasFatalFailure()) return;
    }
  }
  for (const Sent& sent : vast) expectShown(sent, false);

  // The next start with all of them stored.
  QList<Sent> vastMeanwhile;
  LongestTurn nextStart;
  restart(nextStart, [&] {
    return sendWhileClosed(emptyGroupsSvgz(9 * 1024 * 1024), emptyGroupsSvgz(31 * 1024 * 1024),
                           QStringLiteral("latest"), &vastMeanwhile);
  });
  if (HasFatalFailure()) return;
  EXPECT_LE(nextStart.longestMicros(), kAllowedTimes * ordinaryStart.longestMicros())
      << "the next start's longest turn in µs, against ten times that of the start before the pictures came";
  for (const Sent& sent : vast + vastMeanwhile) expectShown(sent, false);
  window->grab();
  writeScreenshot(window, QStringLiteral("outside-pictures-next-start"));
}

}  // namespace outside_pictures
}  // namespace shell_test
