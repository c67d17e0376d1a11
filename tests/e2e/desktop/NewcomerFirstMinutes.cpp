// A newcomer's first minutes, inside the client started as by its main() on an X server at 100 DPI
// with the system's fonts and the platform's default font: a message box before the first window
// in the client's palette, the login form in the welcome tab, the server typed in, the certificate
// question in the client's dark palette answered with "Trust", the room list with no unread
// messages of the user's own, General opened from it, a message sent with Enter that reaches the
// server, Qt's own texts following the display language the user chooses, and the window built
// anew for a language leaving no session of the old one on the server. A picture of the whole
// screen after each step; where the main window and the certificate question first show, the
// screen shows them as they paint themselves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QTextEdit>
#include <QTextLayout>
#include <QThreadPool>

#include "app/CentralTabWidget.h"
#include "app/ClientApplication.h"
#include "app/MainWindow.h"
#include "app/client_start/ClientStart.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "app/main_widget/MainWidget.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "app/user_login_dialog/impl/UserLoginPages.h"
#include "core/internationalization/Tr.h"
#include "look/MPalette.h"
#include "look/Typography.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/UserPool.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "tests/e2e/shell/ShellTestSupport.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerDemo.h"
#include "tests/peer/PeerSession.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/Screenshot.h"
#include "view_util/LoginConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor_view/impl/TextMessageEditorViewImpl.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mtext_field/MTextField.h"

namespace newcomer_test {
namespace {

using shell_test::buttonOf;
using shell_test::findInApp;
using shell_test::nextTurns;
using user_login_dialog_impl::UserLoginForm;

const QString kDemoPassword = QStringLiteral("demo-Pa55word-2718");
constexpr int kLoginMillis = 30'000;

// The whole X screen as the user sees it, once the pictures drawn on the pool (unread tags) and
// the posted paints are done.
void pictureOfScreen(const QString& name) {
  QThreadPool::globalInstance()->waitForDone(kWaitMillis);
  nextTurns();
  QCoreApplication::processEvents();
  writeScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), name);
}

// The root window's pixels in a top-level's place, which is what a desktop without a compositing
// manager shows, against what the window paints over its palette's window colour: a window whose
// own pixels carry an alpha (a translucent background, a visual with alpha) draws right for itself
// and shows black, or what lay below, on such a desktop.
void expectScreenShowsWindow(QWidget* window, const QString& name) {
  QImage painted = window->grab().toImage();
  painted.setDevicePixelRatio(1);
  QImage overBackground(painted.size(), QImage::Format_ARGB32);
  overBackground.fill(window->palette().color(QPalette::Window));
  QPainter(&overBackground).drawImage(0, 0, painted);
  QScreen* screen = window->screen();
  const QPoint origin = (window->geometry().topLeft() - screen->geometry().topLeft()) * screen->devicePixelRatio();
  const QImage shown = screen->grabWindow(0).toImage().copy(QRect(origin, overBackground.size()));
  expectLooksLikePicture(shown, overBackground, name);
}

// The families that draw the text in this font, in the order of its glyph runs.
QStringList drawingFamilies(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) families.append(run.rawFont().familyName());
  families.removeDuplicates();
  return families;
}

void typeInto(MTextField* field, const QString& text) {
  field->setText(QString());
  QTest::keyClicks(field->editor(), text);
}

// The standard colours of a window or dialog against those of the client's palette.
void expectClientColours(QWidget* window) {
  const QPalette& client = MPalette::global()->qpalette();
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
                                         QPalette::Base, QPalette::Text}) {
    EXPECT_EQ(window->palette().color(role), client.color(role)) << "role " << int(role);
  }
}

// Before the first turn of the event loop, so before the main window exists: the application
// object holds the client's palette from its start, and a message box shown now (a database
// failure, the cache clearing question) is as dark as the client will be.
TEST(NewcomerFirstMinutes, ABoxBeforeTheMainWindowHasTheClientsPalette) {
  ASSERT_EQ(ClientApplication::global()->mainWindow(), nullptr);
  EXPECT_TRUE(MPalette::global()->isDark()) << "the client starts dark";
  QMessageBox box(QMessageBox::Critical, QStringLiteral("DataLayerException"), QStringLiteral("text"), QMessageBox::Ok);
  expectClientColours(&box);
}

TEST(NewcomerFirstMinutes, LogsInTrustsTheServerOpensGeneralAndSendsAMessage) {
  ProtocolPeer peer;
  peer_demo::addDemoCompany(peer, kDemoPassword);
  peer.setServerCertificate(PeerCertificateKind::SelfSigned);
  answerPingTimesRequests(peer);
  ASSERT_TRUE(peer.start());

  // The first start: the main window with a welcome tab that carries the login form.
  MainWindow* window = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (window = ClientApplication::global()->mainWindow()) && window->isVisible(); }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  UserLoginForm* form = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (form = findInApp<UserLoginForm>()) && form->isVisible(); }));
  pictureOfScreen(QStringLiteral("1-first-start"));
  expectScreenShowsWindow(window, QStringLiteral("1-first-start-on-screen"));

  // The desktop's default font is an alias of fontconfig; the digits still come from it, not
  // from the emoji font behind it in the fields' family list.
  EXPECT_EQ(QApplication::font().family(), QStringLiteral("Sans Serif"));
  const QString textFamily = QFontInfo(QApplication::font()).family();
  EXPECT_NE(textFamily, Typography::emojiFontFamily());
  typeInto(form->hostField(), peer.serverAddress().host());
  typeInto(form->portField(), QString::number(peer.serverAddress().port()));
  typeInto(form->userNameField(), QStringLiteral("alice"));
  typeInto(form->passwordField(), kDemoPassword);
  for (MTextField* field : {static_cast<MTextField*>(form->hostField()), static_cast<MTextField*>(form->portField())}) {
    EXPECT_EQ(drawingFamilies(field->editor()->font(), field->text()), QStringList{textFamily})
        << field->text().toStdString();
  }
  pictureOfScreen(QStringLiteral("2-login-form-filled"));
  ASSERT_TRUE(form->loginButton()->isEnabled());
  QTest::mouseClick(form->loginButton(), Qt::LeftButton);

  // The question about the self-signed certificate, a window of its own, in the client's (dark)
  // palette like the main window behind it.
  QMessageBox* box = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (box = findInApp<QMessageBox>()) && box->isVisible(); }, kLoginMillis));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
  EXPECT_TRUE(MPalette::global()->isDark()) << "the client starts dark";
  expectClientColours(box);
  expectClientColours(window);
  pictureOfScreen(QStringLiteral("3-certificate-question"));
  // A box of its own over the main window: the screen shows what it says.
  expectScreenShowsWindow(box, QStringLiteral("3-certificate-question-on-screen"));
  QPushButton* trust = buttonOf(box, user_login_dialog_impl::Msg::trustCertificate());
  ASSERT_NE(trust, nullptr);
  QTest::mouseClick(trust, Qt::LeftButton);

  // Logged in: the welcome tab became the profile's main widget, with the demo rooms and none of
  // alice's own messages unread.
  MainWidget* mainWidget = nullptr;
  ASSERT_TRUE(waitUntil(
      [&] { return (mainWidget = qobject_cast<MainWidget*>(window->centralTabWidget()->widget(0))) != nullptr; },
      kLoginMillis));
  EXPECT_EQ(mainWidget->viewContext()->network()->networkState(), NetworkState::LoggedIn);
  // The question took the focus; the user clicks into the main window, which a window manager
  // would activate (this X server has none).
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  navigation_pane_impl::RoomItemWidget* general = nullptr;
  ASSERT_TRUE(waitUntil(
      [&] {
        for (auto* item : mainWidget->findChildren<navigation_pane_impl::RoomItemWidget*>()) {
          if (item->roomId() == peer_demo::kGeneralRoomId && item->isVisible()) general = item;
        }
        return general != nullptr;
      },
      kLoginMillis));
  Model* model = mainWidget->viewContext()->model();
  EXPECT_TRUE(model->unreadTextMessagesSummary().unreadTextMessageIdsByRoomId(peer_demo::kGeneralRoomId).isEmpty());
  pictureOfScreen(QStringLiteral("4-logged-in"));

  // General, chosen in the room list.
  QTest::mousePress(general, Qt::LeftButton, {}, general->rect().center());
  QTest::mouseRelease(general, Qt::LeftButton, {}, general->rect().center());
  room_widget_impl::RoomWidgetImpl* room = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    room = dynamic_cast<room_widget_impl::RoomWidgetImpl*>(mainWidget->viewContext()->findRoomWidget(peer_demo::kGeneralRoomId));
    return room && room->isVisible();
  }));
  pictureOfScreen(QStringLiteral("5-general"));

  // A message typed into the editor and sent with Enter reaches the server.
  auto* editorView = static_cast<text_message_editor_view_impl::TextMessageEditorViewImpl*>(
      room->mainTabWidget()->textMessengerCarousel()->roomMessenger()->textMessageEditorView());
  QTextEdit* textField = editorView->editor()->findChild<QTextEdit*>();
  QWidget* field = textField ? static_cast<QWidget*>(textField) : static_cast<QWidget*>(editorView->editor());
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  const QString text = QStringLiteral("Hello from a newcomer: 47000 * #1");
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] {
    for (const TextMessage& message : peer.store().textMessagesOfRoom(peer_demo::kGeneralRoomId)) {
      if (message.text() == text && message.userId() == peer_demo::kAliceId) return true;
    }
    return false;
  }));
  // The server's answer empties the editor; the message then stands in the history, read.
  ASSERT_TRUE(waitUntil([&] { return editorView->editor()->text().isEmpty(); }));
  EXPECT_TRUE(waitUntil(
      [&] { return model->unreadTextMessagesSummary().unreadTextMessageIdsByRoomId(peer_demo::kGeneralRoomId).isEmpty(); }));
  pictureOfScreen(QStringLiteral("6-message-sent"));
}

// Each change of the display language builds the window anew, and its profile logs in again with
// a new session; the old window's session ends with it, so the server holds one of alice's.
TEST(NewcomerFirstMinutes, SwitchingTheDisplayLanguageLeavesNoServerSessionBehind) {
  const auto loggedInMainWidget = []() -> MainWidget* {
    MainWindow* window = ClientApplication::global()->mainWindow();
    auto* mainWidget = window ? qobject_cast<MainWidget*>(window->centralTabWidget()->widget(0)) : nullptr;
    return mainWidget && mainWidget->viewContext()->network()->isLoggedIn() ? mainWidget : nullptr;
  };
  MainWindow* window = ClientApplication::global()->mainWindow();
  ASSERT_NE(window, nullptr);
  auto* mainWidget = qobject_cast<MainWidget*>(window->centralTabWidget()->widget(0));
  ASSERT_NE(mainWidget, nullptr) << "the profile of the login above";
  // The server of that login back on its address, where the certificate the user trusted (one per
  // test run) still answers.
  ProtocolPeer peer;
  peer_demo::addDemoCompany(peer, kDemoPassword);
  peer.setServerCertificate(PeerCertificateKind::SelfSigned);
  answerPingTimesRequests(peer);
  ASSERT_TRUE(peer.start(LoginConfig::getFrom(mainWidget->viewContext()->profile()).queldaServerPort()));
  mainWidget->viewContext()->network()->login();
  ASSERT_TRUE(waitUntil([&] { return loggedInMainWidget() != nullptr; }, kLoginMillis));
  const auto sessionsOfAlice = [&] {
    int count = 0;
    for (const PeerSession& session : peer.sessions()) count += session.userId == peer_demo::kAliceId ? 1 : 0;
    return count;
  };
  ASSERT_EQ(sessionsOfAlice(), 1);

  for (const Tr::LanguageId language : {Tr::German, Tr::English}) {
    const QPointer<MainWindow> before = ClientApplication::global()->mainWindow();
    ClientApplication::global()->setDisplayLanguage(language);
    ASSERT_TRUE(waitUntil([&] { return !before && loggedInMainWidget() != nullptr; }, kLoginMillis));
  }
  EXPECT_TRUE(waitUntil([&] { return sessionsOfAlice() == 1; })) << sessionsOfAlice() << " sessions of alice";
  // The rebuilt window as the user sees it: the rooms listed, bob known to be offline.
  EXPECT_TRUE(waitUntil([&] {
    MainWidget* rebuilt = loggedInMainWidget();
    if (!rebuilt) return false;
    const CUser* bob = rebuilt->viewContext()->model()->userPool()->findCUser(peer_demo::kBobId);
    if (!bob || bob->presenceStatus() != PresenceStatus::Offline) return false;
    for (auto* item : rebuilt->findChildren<navigation_pane_impl::RoomItemWidget*>()) {
      if (item->isVisible()) return true;
    }
    return false;
  }));
  pictureOfScreen(QStringLiteral("7-after-two-language-switches"));
}

// The client's start filled every place that a later component's view takes; one left empty is
// a feature missing from the client, found here by its name.
TEST(NewcomerFirstMinutes, TheStartWiresEveryViewOfLaterComponents) {
  const auto names = [] { return client_start::emptySlots().join(QStringLiteral(", ")).toStdString(); };
  EXPECT_EQ(names(), "");

  auto& screenSharer = RoomWidgetSlots::instance().screenSharer;
  auto& copyImage = TextMessageWidgetSlots::instance().menuRows.copyImage;
  const auto keptScreenSharer = screenSharer;
  const auto keptCopyImage = copyImage;
  screenSharer = nullptr;
  copyImage = nullptr;
  EXPECT_EQ(names(), "RoomWidgetSlots::screenSharer, TextMessageWidgetSlots::menuRows.copyImage");
  screenSharer = keptScreenSharer;
  copyImage = keptCopyImage;
}

// The language menu's choice reaches Qt's own texts too: the standard buttons of a message box
// from Qt's German translation, and Qt's English again on the way back.
TEST(NewcomerFirstMinutes, ChoosingADisplayLanguageTranslatesQtsOwnTexts) {
  const auto cancelText = [] {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("Text"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
  };
  ASSERT_EQ(Tr::displayLanguage(), Tr::English);
  EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
  ClientApplication::global()->setDisplayLanguage(Tr::German);
  EXPECT_EQ(cancelText(), QStringLiteral("Abbrechen"));
  ClientApplication::global()->setDisplayLanguage(Tr::English);
  EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
  nextTurns();
}

}  // namespace
}  // namespace newcomer_test
