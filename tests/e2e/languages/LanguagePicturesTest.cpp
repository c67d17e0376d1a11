// The main window logged in, in the display language of this program (Chinese or Hungarian), in
// the client's own style against the protocol peer over TLS: the room list, an open room with its
// tool bar, history and editor, and the options dialog on each of its pages. Every visible text
// must fit its widget, be drawn with glyphs of its font and (where the language writes no Latin
// words) be translated; the widgets that a layout places must not overlap. The pictures are
// compared with references in references/.
//
// Everything a picture shows is pinned: the display language as the client applies it from its
// settings, the system locale and time zone (PictureLanguage), the day and time (the manual clock),
// the peer's people, rooms and messages, the window's size, a text cursor that does not blink, and
// no animation in flight when the picture is taken.
#include <QAbstractAnimation>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QThreadPool>

#include "Legibility.h"
#include "PictureLanguage.h"
#include "app/client_start/ClientStart.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "app/main_widget/impl/MainWidgetImpl.h"
#include "look/mstyle/MStyle.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/RoomPermissions.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "options_widget/OptionsPage.h"
#include "options_widget/impl/options_widget/OptionsWidgetImpl.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTab.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTabBarScrollArea.h"
#include "tests/e2e/shell/ShellTestSupport.h"
#include "tests/network/ManualTime.h"
#include "tests/support/DesktopRun.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/Screenshot.h"
#include "view_util/CoreActions.h"
#include "widgets/carousel_widget/impl/CarouselWidgetTransitionAnimator.h"
#include "widgets/mbutton/MButton.h"
#include "view_util/GeneralConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "views/navigation_pane/impl/SyncProgress.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/LastTextMessageLabels.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"
#include "views/options_dialog/QueldaOptionsWidget.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>

namespace language_pictures {

bool pinSystemLocale(const char* locale) {
  setenv("LC_ALL", locale, 1);
  unsetenv("LANGUAGE");
  setenv("TZ", "UTC", 1);
  tzset();
  return true;
}

namespace {

using room_widget_impl::RoomWidgetImpl;
using shell_test::findInApp;
using shell_test::nextTurns;
using user_login_dialog_impl::UserLoginForm;

const QString kPassword = QStringLiteral("languages-Pa55word-7305");
constexpr qint64 kMinute = 60'000;
// The default size of the main window in the single view mode.
const QSize kWindowSize(1024, 600);

// Friday, 14 March 2025, 15:30 UTC: the moment of every picture.
qint64 picturesNow() { return QDateTime(QDate(2025, 3, 14), QTime(15, 30), Qt::UTC).toMSecsSinceEpoch(); }

// Read by every member when written: no unread counts that depend on when the client marks them.
TextMessageProperties readByAll(qint64 created) {
  TextMessageProperties properties;
  for (qint64 userId : {kAliceId, kBobId, kCarolId}) properties.mutableTextMessageReadTimestamps().insert(userId, created);
  return properties;
}

void setNickname(PeerStore& store, qint64 userId, const char* nickname) {
  const User user = store.user(userId);
  UserProperties properties = user.properties();
  properties.setNickname(QString::fromUtf8(nickname));
  store.putUser(User(user.userId(), user.userName(), user.passwordHash(), user.status(), user.isAdmin(), properties,
                     user.createdUtcMillis(), user.lastModifiedUtcMillis()));
}

class LanguagePicturesTest : public shell_test::ShellFixture {
 protected:
  static void SetUpTestSuite() {
    if (dynamic_cast<MStyle*>(QApplication::style())) return;
    // The process as the client's main() prepares it, every view of the build registered; the
    // settings stay where the test program keeps them.
    const QString applicationName = QCoreApplication::applicationName();
    client_start::prepareProcess();
    QCoreApplication::setApplicationName(applicationName);
    // The client's own style over the platform's, as its application object installs it.
    QApplication::setStyle(MStyle::createInstance(QApplication::style()));
  }

  void SetUp() override {
    ShellFixture::SetUp();
    m_cursorFlashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    // The display language as the client applies it at its start: from its general settings.
    GeneralConfig general = GeneralConfig::getFrom(config.get());
    general.setLanguageCode(language().language);
    general.saveTo(config.get());
    Tr::setDisplayLanguage(GeneralConfig::getFrom(config.get()).languageCode());
    PaletteConfig palette = PaletteConfig::getFrom(config.get());
    palette.m_isDarkMode = language().darkPalette;
    palette.saveTo(config.get());
    nextTurns();

    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAliceId);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBobId);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarolId);
    setNickname(peer->store(), kAliceId, language().aliceNickname);
    setNickname(peer->store(), kBobId, language().bobNickname);
    setNickname(peer->store(), kCarolId, language().carolNickname);
    const auto room = [](qint64 id, const char* name, QList<qint64> members) {
      return PeerRoom{id, QString::fromUtf8(name), true, members};
    };
    peer->addRoom(room(kGeneralRoomId, language().generalRoomName, {kAliceId, kBobId, kCarolId}));
    peer->addRoom(room(kDevelopmentRoomId, language().developmentRoomName, {kAliceId, kBobId}));
    peer->addRoom(room(kReleasesRoomId, language().releasesRoomName, {kAliceId, kBobId, kCarolId}));
    peer->setBasicGlobalPermissions(GlobalPermissions::allGranted());
    peer->setBasicPublicRoomPermissions(RoomPermissions::allGranted());
    for (const PictureMessage& message : language().messages) {
      const qint64 created = picturesNow() - message.minutesAgo * kMinute;
      peer->store().putTextMessage(TextMessage(message.id, message.authorId, message.roomId, 0, TextMessageType::Regular,
                                               TextMarkupType::TextPlain, QString::fromUtf8(message.text),
                                               readByAll(created), created, created));
    }
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
    config->getOrCreateProfile(QString::fromUtf8(language().profileName));
  }

  void TearDown() override {
    ShellFixture::TearDown();
    peer.reset();
    Tr::setDisplayLanguage(Tr::English);
    QApplication::setCursorFlashTime(m_cursorFlashTime);
  }

  static const PictureLanguage& language() { return pictureLanguage(); }
  static QString pictureName(const QString& view) { return QString::fromLatin1(language().code) + QLatin1Char('-') + view; }

  // The main window at the size of every picture, its profile logged in as alice through the
  // login form of its tab, with the room list shown.
  MainWidget* openWindowLoggedIn() {
    openMainWindow();
    window->resize(kWindowSize);
    nextTurns();
    UserLoginForm* form = findInApp<UserLoginForm>();
    EXPECT_NE(form, nullptr);
    if (!form) return nullptr;
    typeInto(form->hostField(), peer->serverAddress().host());
    typeInto(form->portField(), QString::number(peer->serverAddress().port()));
    typeInto(form->userNameField(), QStringLiteral("alice"));
    typeInto(form->passwordField(), kPassword);
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    MainWidget* mainWidget = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (mainWidget = qobject_cast<MainWidget*>(tab(0))) != nullptr; }, 20'000));
    if (!mainWidget) return nullptr;
    EXPECT_TRUE(waitUntil(
        [&] { return mainWidget->viewContext()->network()->networkState() == NetworkState::LoggedIn; }, 20'000));
    // The room layout comes half a second after the main widget.
    auto* withLayout = qobject_cast<main_widget_impl::MainWidgetImpl*>(mainWidget);
    EXPECT_TRUE(waitUntil([&] {
      time.advance(GreenTimerContext::kMasterIntervalMillis);
      return withLayout->uiSchemeWidget() != nullptr;
    }));
    // Each room's last message comes with its own request after the list: wait for all three.
    EXPECT_TRUE(waitUntil([&] {
      const QList<navigation_pane_impl::RoomItemWidget*> items = roomItems(mainWidget);
      return items.size() == 3 && std::all_of(items.begin(), items.end(), [](auto* item) {
               return !item->textLabel()->text().isEmpty() && !item->timeLabel()->text().isEmpty();
             });
    }, 20'000));
    EXPECT_TRUE(waitUntil([&] { return !isSynchronising(mainWidget); }, 20'000));
    return mainWidget;
  }

  // The spinner of the synchronisation after login turns while it runs.
  static bool isSynchronising(MainWidget* mainWidget) {
    // The spinner has no meta-object of its own: findChildren<> would take every widget for one.
    const QList<QWidget*> widgets = mainWidget->findChildren<QWidget*>();
    return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
      return dynamic_cast<navigation_pane_impl::SyncProgressSpinner*>(widget) && widget->isVisible();
    });
  }

  static void typeInto(MTextField* field, const QString& text) {
    field->setText(QString());
    QTest::keyClicks(field->editor(), text);
  }

  static QList<navigation_pane_impl::RoomItemWidget*> roomItems(MainWidget* mainWidget) {
    QList<navigation_pane_impl::RoomItemWidget*> items;
    for (auto* item : mainWidget->findChildren<navigation_pane_impl::RoomItemWidget*>()) {
      if (item->isVisible()) items.append(item);
    }
    return items;
  }

  // Chooses the room in the room list and waits for its history.
  RoomWidgetImpl* openRoom(MainWidget* mainWidget, qint64 roomId, int messageCount) {
    navigation_pane_impl::RoomItemWidget* item = nullptr;
    for (auto* candidate : roomItems(mainWidget)) {
      if (candidate->roomId() == roomId) item = candidate;
    }
    EXPECT_NE(item, nullptr);
    if (!item) return nullptr;
    QTest::mousePress(item, Qt::LeftButton, {}, item->rect().center());
    QTest::mouseRelease(item, Qt::LeftButton, {}, item->rect().center());
    RoomWidgetImpl* room = nullptr;
    EXPECT_TRUE(waitUntil([&] {
      room = dynamic_cast<RoomWidgetImpl*>(mainWidget->viewContext()->findRoomWidget(roomId));
      return room && room->isVisible() && historyOf(room)->textMessageIds().size() >= messageCount;
    }, 20'000));
    EXPECT_TRUE(waitUntil([&] { return !isSynchronising(mainWidget); }, 20'000));
    return room;
  }

  static text_message_pane_impl::TextMessageStackView* historyOf(RoomWidgetImpl* room) {
    auto* pane = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
        room->mainTabWidget()->textMessengerCarousel()->roomMessenger()->textMessagePane());
    return pane->stackView();
  }

  // A carousel slides between its pages on a timer of its own for 300 ms, over the page, and then
  // deletes the slide.
  static bool isSliding() {
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
      const QList<QWidget*> widgets = topLevel->findChildren<QWidget*>();
      if (std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
            return dynamic_cast<carousel_widget_impl::CarouselWidgetTransitionAnimator*>(widget) != nullptr;
          })) {
        return true;
      }
    }
    return false;
  }

  // Whatever is still on its way to the screen has arrived: pictures drawn on the thread pool,
  // posted events and paints, every slide and every animation at its end.
  static void settle() {
    EXPECT_TRUE(waitUntil([] { return !isSliding(); }));
    for (int round = 0; round < 3; ++round) {
      QThreadPool::globalInstance()->waitForDone(kWaitMillis);
      nextTurns();
      QCoreApplication::processEvents();
      QList<QAbstractAnimation*> animations = qApp->findChildren<QAbstractAnimation*>();
      for (QWidget* topLevel : QApplication::topLevelWidgets()) animations += topLevel->findChildren<QAbstractAnimation*>();
      for (QAbstractAnimation* animation : animations) {
        if (animation->state() == QAbstractAnimation::Running && animation->totalDuration() >= 0) {
          animation->setCurrentTime(animation->totalDuration());
        }
      }
    }
  }

  // The legibility of what the widget shows now; the texts it shows go with a failure.
  void expectLegible(QWidget* root, const QString& view, legibility::Eliding eliding = legibility::Eliding::Allowed) {
    const std::string texts = legibility::visibleTexts(root).join(QLatin1Char('\n')).toStdString();
    const std::string name = view.toStdString();
    const QList<legibility::Finding> clipped = legibility::clippedTexts(root, eliding);
    EXPECT_TRUE(clipped.isEmpty()) << name << ": texts that do not fit:\n" << legibility::describe(clipped).toStdString();
    EXPECT_TRUE(legibility::crowdedLayouts(root).isEmpty())
        << name << ": crowded layouts:\n" << legibility::describe(legibility::crowdedLayouts(root)).toStdString();
    EXPECT_TRUE(legibility::missingGlyphs(root).isEmpty())
        << name << ": missing glyphs:\n" << legibility::describe(legibility::missingGlyphs(root)).toStdString();
    if (!language().latinWords.isEmpty()) {
      // The program's own name shows in window titles.
      const QStringList allowed = language().latinWords + QCoreApplication::applicationName().split(QLatin1Char(' '));
      QList<legibility::Finding> foreign = legibility::foreignWords(root, allowed);
      foreign.removeIf(
          [](const legibility::Finding& finding) { return language().englishTexts.contains(finding.text); });
      EXPECT_TRUE(foreign.isEmpty()) << name << ": untranslated texts:\n" << legibility::describe(foreign).toStdString();
    }
    if (::testing::Test::HasFailure()) std::cerr << name << ": the visible texts:\n" << texts << '\n';
  }

  // The window's picture compared with its reference, and written for people to look at. On a
  // desktop's own fonts the references (drawn with the pinned fonts) do not hold: there the picture
  // is only written.
  void expectWindowLooksLike(const QString& view) {
    settle();
    const QImage picture = window->grab().toImage();
    writeScreenshot(picture, pictureName(view));
    if (!desktop_test::isDesktopChild()) expectLooksLike(picture, pictureName(view));
  }

  ManualTime time{picturesNow()};
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;

 private:
  int m_cursorFlashTime = 0;
};

// Logged in, before any room is chosen: the room list with each room's last message, the tool bar
// above it, the menu bar and the status bar.
TEST_F(LanguagePicturesTest, TheRoomList) {
  MainWidget* alice = openWindowLoggedIn();
  ASSERT_NE(alice, nullptr);
  settle();
  expectLegible(window, QStringLiteral("room list"));
  expectWindowLooksLike(QStringLiteral("room-list"));
}

// The first room open from the list: its tool bar, its history at the bottom with yesterday's and
// today's messages, and the editor with its tool bar.
TEST_F(LanguagePicturesTest, AnOpenRoom) {
  MainWidget* alice = openWindowLoggedIn();
  ASSERT_NE(alice, nullptr);
  RoomWidgetImpl* room = openRoom(alice, kGeneralRoomId, 7);
  ASSERT_NE(room, nullptr);
  settle();
  EXPECT_TRUE(historyOf(room)->isAtBottom());
  expectLegible(window, QStringLiteral("open room"));
  expectWindowLooksLike(QStringLiteral("room"));
}

// The menus of the menu bar, each entry in the display language and drawn with glyphs.
TEST_F(LanguagePicturesTest, TheMenus) {
  MainWidget* alice = openWindowLoggedIn();
  ASSERT_NE(alice, nullptr);
  QMenuBar* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_FALSE(bar->actions().isEmpty());
  for (QAction* title : bar->actions()) {
    QMenu* menu = title->menu();
    if (!menu || !title->isVisible()) continue;
    menu->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
    settle();
    expectLegible(menu, QStringLiteral("menu ") + title->text());
    writeScreenshot(menu, pictureName(QStringLiteral("menu-%1").arg(bar->actions().indexOf(title))));
    menu->hide();
    nextTurns();
  }
}

// The options dialog as the main menu's action opens it, then each of its pages in turn as the user
// chooses it in the page list. The general page is compared with its reference: the first page
// shows the port that the peer got for this run.
TEST_F(LanguagePicturesTest, TheOptionsDialogOnEachPage) {
  MainWidget* alice = openWindowLoggedIn();
  ASSERT_NE(alice, nullptr);
  QAction* options = alice->viewContext()->coreActions()->optionsAction();
  ASSERT_TRUE(options->isEnabled());
  options->trigger();
  nextTurns();
  auto* dialog = findInApp<QueldaOptionsWidget>();
  ASSERT_NE(dialog, nullptr);
  settle();
  expectLegible(window, QStringLiteral("options"));
  writeScreenshot(window, pictureName(QStringLiteral("options")));

  QList<options_widget_impl::OptionsPageTab*> tabs;
  for (auto* tab : dialog->impl()->tabList()->findChildren<options_widget_impl::OptionsPageTab*>()) tabs.append(tab);
  ASSERT_GT(tabs.size(), 10);
  for (options_widget_impl::OptionsPageTab* tab : tabs) {
    dialog->impl()->tabList()->ensureWidgetVisible(tab);
    QTest::mousePress(tab, Qt::LeftButton, {}, tab->rect().center());
    QTest::mouseRelease(tab, Qt::LeftButton, {}, tab->rect().center());
    settle();
    const QString page = tab->page()->name().section(QStringLiteral("::"), -1);
    expectLegible(dialog, QStringLiteral("options page ") + page, legibility::Eliding::Counted);
    if (page == QLatin1String("GeneralOptionsPage")) {
      expectWindowLooksLike(QStringLiteral("options-general"));
    } else {
      writeScreenshot(window, pictureName(QStringLiteral("options-") + page));
    }
  }
}

// The same cases inside an X server of the test's own with the system's fonts and default font,
// as a user of this language starts the client: every text must be legible there too.
TEST(LanguagePicturesOnDesktop, EveryTextIsLegibleWithTheSystemFonts) {
  XvfbServer server;
  START_DESKTOP_XVFB_OR_SKIP(server);
  desktop_test::expectCasesPassOnDesktop(QStringLiteral("LanguagePicturesTest.*"), server.display());
}

}  // namespace
}  // namespace language_pictures
