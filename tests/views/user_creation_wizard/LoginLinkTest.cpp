// The login link of a new user: what the link holds for each choice of chat, intercom and
// installer, that the password shows masked while copying keeps the real link, and that a password
// with the characters of a query survives the round trip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrlQuery>

#include <memory>

#include "support/DisplayLanguage.h"
#include "tests/view_util/ViewContextFixture.h"
#include "url_commands/UrlCommand.h"
#include "views/user_creation_wizard/impl/LoginLinkWidgets.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mmenu/MMenu.h"

namespace login_link_test {

using user_creation_wizard_impl::AfterLoginBehaviorWidget;
using user_creation_wizard_impl::LoginLinkTweaker;
using user_creation_wizard_impl::RoomTypeToOpen;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Drives the login link editor as widgets, with no login in the fixture. Each test hands the
// tweaker a set of login data and two room ids, works its check boxes, menu and buttons, then
// reads the link back from the viewer's text. That text is the real link, while the text browser
// shows a masked form until the secret is asked for. One test follows the link through the
// desktop's URL handling and the client's own parser to prove that the password comes out as it
// went in.
const QString kNewPassword = QStringLiteral("a&b+c#d%e=f g");

class LoginLinkTest : public ::testing::Test {
 protected:
  // The stack comes first because the tweaker takes its view context and main widget. TearDown
  // resets only the stack, so the tweaker goes with the main widget it was given.
  void SetUp() override {
    stack = std::make_unique<ViewContextStack>(HostPort(QStringLiteral("127.0.0.1"), 1), QStringLiteral("admin"));
    tweaker = new LoginLinkTweaker(stack->viewContext, stack->mainWidget());
    tweaker->resize(460, 400);
    tweaker->show();
  }
  void TearDown() override { stack.reset(); }

  // Parsed afresh on every call, so a test sees the state after its latest click. A value needed
  // for comparison has to be stored before the change.
  QUrl link() const { return QUrl(tweaker->linkViewer()->loginInfoText()); }
  QUrlQuery query() const { return QUrlQuery(link()); }

  // Opens the chat menu and picks the entry with that text; the texts of its entries and whether
  // each is enabled.
  QStringList chooseInMenu(const QString& text) {
    // Calls the slot directly in place of a click, then gives the event loop turns so that the
    // menu exists before the search below.
    tweaker->afterLoginWidget()->onRoomTypeToOpenButtonClicked();
    nextTurns();
    QStringList entries;
    QAction* chosen = nullptr;
    for (MMenu* menu : stack->mainWindow()->findChildren<MMenu*>()) {
      for (QAction* action : menu->actions()) {
        // The search covers every menu under the main window; the property singles out the entries
        // that choose a chat.
        if (!action->property("RoomTypeToOpen").isValid()) continue;
        // The current choice is recognised by being disabled. With nothing chosen yet the result
        // is "Do nothing (current)", "Open group chat".
        entries.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (current)")));
        if (action->text() == text) chosen = action;
      }
    }
    // A text that matches no entry triggers nothing; the caller still gets the list and fails on
    // its own checks. The turns that follow let the choice take effect before the link is read.
    if (chosen) chosen->trigger();
    nextTurns();
    return entries;
  }

  std::unique_ptr<ViewContextStack> stack;
  LoginLinkTweaker* tweaker = nullptr;
};

TEST_F(LoginLinkTest, TheLinkOfANewUserLogsInWithThePasswordAsTyped) {
  tweaker->setLoginUrlData(UserLoginSettings(QStringLiteral("chat.example.test"), 7443, QStringLiteral("newuser"),
                                             kNewPassword),
                           -1, -1);
  // Both room ids are -1, so there is no chat to open and the whole choice stays hidden.
  EXPECT_FALSE(tweaker->afterLoginWidget()->isVisible());
  EXPECT_EQ(link().scheme(), QStringLiteral("quelda"));
  EXPECT_EQ(link().host(), QStringLiteral("command"));
  QStringList keys;
  for (const auto& item : query().queryItems()) keys.append(item.first);
  // The list is compared in order, and it also proves that neither "room" nor "icom" is present
  // without a chat.
  EXPECT_EQ(keys, (QStringList{"action", "host", "port", "un", "pw"}));
  // FullyDecoded is needed: the default decoding may leave escapes such as %25 in place.
  // Unescaped, the "&" would end the value after "a" and the "#" would start the fragment.
  EXPECT_EQ(query().queryItemValue(QStringLiteral("pw"), QUrl::FullyDecoded), kNewPassword);
  EXPECT_EQ(query().queryItemValue(QStringLiteral("host")), QStringLiteral("chat.example.test"));

  // On screen the password is masked until asked for; the copy is the real link.
  const QString shown = tweaker->linkViewer()->textBrowser()->toPlainText();
  // "a%26b" is how "a&b" stands in the link, so its absence shows that the escaped form is hidden
  // too. The mask has one bullet for each typed character, 13 here, not for each escaped one.
  EXPECT_FALSE(shown.contains(QStringLiteral("a%26b")));
  EXPECT_TRUE(shown.contains(QString(kNewPassword.size(), QChar(0x2022))));
  tweaker->linkViewer()->copyButton()->click();
  // Copied while the mask is still on, so the clipboard cannot have been filled from the visible
  // text.
  EXPECT_EQ(QApplication::clipboard()->text(), tweaker->linkViewer()->loginInfoText());
  tweaker->linkViewer()->showSecretButton()->click();
  EXPECT_EQ(tweaker->linkViewer()->textBrowser()->toPlainText(), tweaker->linkViewer()->loginInfoText());
  // The browser is as high as its text plus the document margin above and below, cut to whole
  // pixels as the int conversion does.
  EXPECT_EQ(tweaker->linkViewer()->textBrowser()->height(),
            int(tweaker->linkViewer()->textBrowser()->document()->size().height() +
                2 * tweaker->linkViewer()->textBrowser()->document()->documentMargin()));

  // The installer changes only the start of the link.
  const QString plainQuery = link().query();
  tweaker->installerCheckBox()->setChecked(true);
  EXPECT_EQ(link().scheme(), QStringLiteral("https"));
  EXPECT_EQ(link().path(), QStringLiteral("/redirect-to-client"));
  EXPECT_EQ(link().query(), plainQuery);
}

// Stands in for the desktop's handler of the product's links.
class LinkCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  // Has to be a slot: QDesktopServices finds the handler by its name through the meta-object,
  // which is also why the moc output is included at the end.
  void handle(const QUrl& url) { urls.append(url); }
};

TEST_F(LoginLinkTest, TestHandsTheLinkToTheDesktopAndTheClientReadsItBackAsTyped) {
  tweaker->setLoginUrlData(UserLoginSettings(QStringLiteral("chat.example.test"), 7443, QStringLiteral("newuser"),
                                             kNewPassword),
                           -1, 77);
  LinkCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("quelda"), &catcher, "handle");
  tweaker->linkViewer()->testButton()->click();
  // The handler is registered for the whole process and points at a local object, so it is removed
  // before the first ASSERT that could leave the test.
  QDesktopServices::unsetUrlHandler(QStringLiteral("quelda"));
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls.first(), link());
  // What the client's link handler reads from it: the login exactly as created.
  const LoginUrlCommand command = LoginUrlCommand::fromUrlQuery(QUrlQuery(catcher.urls.first()));
  EXPECT_EQ(command.userLoginSettings().userName(), QStringLiteral("newuser"));
  EXPECT_EQ(command.userLoginSettings().password(), kNewPassword);
  EXPECT_EQ(command.userLoginSettings().queldaServerPort(), 7443);
}

TEST_F(LoginLinkTest, TheChosenChatAndIntercomGoIntoTheLink) {
  // Only the second id is set, and it belongs to the group chat: choosing that entry below puts 77
  // into the link.
  tweaker->setLoginUrlData(UserLoginSettings(QStringLiteral("h"), 1, QStringLiteral("u"), QStringLiteral("p")), -1, 77);
  AfterLoginBehaviorWidget* after = tweaker->afterLoginWidget();
  EXPECT_TRUE(after->isVisible());
  EXPECT_FALSE(after->intercomWidget()->isEnabled());
  EXPECT_EQ(chooseInMenu(QStringLiteral("Open group chat")),
            (QStringList{"Do nothing (current)", "Open group chat"}));
  EXPECT_EQ(after->roomIdToOpen(), 77);
  EXPECT_EQ(query().queryItemValue(QStringLiteral("room")), QStringLiteral("77"));
  EXPECT_TRUE(after->intercomWidget()->isEnabled());
  // With no switch on, the key is left out altogether instead of being written with an empty
  // value.
  EXPECT_FALSE(query().hasQueryItem(QStringLiteral("icom")));

  const QList<MCheckBox*> boxes = after->intercomWidget()->checkBoxes();
  boxes.at(0)->setChecked(true);
  boxes.at(3)->setChecked(true);
  // One letter per switch, in the order of the boxes: the first and fourth give "ls", all four
  // give "ltws".
  EXPECT_EQ(query().queryItemValue(QStringLiteral("icom")), QStringLiteral("ls"));
  for (MCheckBox* box : boxes) box->setChecked(true);
  EXPECT_EQ(query().queryItemValue(QStringLiteral("icom")), QStringLiteral("ltws"));

  // Back to nothing: no room; the switches keep their state and stay in the link.
  EXPECT_EQ(chooseInMenu(QStringLiteral("Do nothing")), (QStringList{"Do nothing", "Open group chat (current)"}));
  EXPECT_EQ(after->roomTypeToOpen(), RoomTypeToOpen::DoNothing);
  EXPECT_FALSE(query().hasQueryItem(QStringLiteral("room")));
  EXPECT_EQ(query().queryItemValue(QStringLiteral("icom")), QStringLiteral("ltws"));
  EXPECT_FALSE(after->intercomWidget()->isEnabled());
}

// "Test" and the intercom switches are the same words in every display language.
TEST_F(LoginLinkTest, TestAndTheIntercomSwitchesReadTheSameInEveryLanguage) {
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    // Built inside the loop so that its texts are made in the guarded language. Being declared
    // after the guard, it is destroyed before the guard ends.
    LoginLinkTweaker shown(stack->viewContext, stack->mainWidget());
    EXPECT_EQ(shown.linkViewer()->testButton()->text(), "Test") << int(language);
    QStringList switches;
    for (MCheckBox* box : shown.afterLoginWidget()->intercomWidget()->checkBoxes()) switches.append(box->text());
    EXPECT_EQ(switches, QStringList({"Listen", "Talk", "Watch", "Stream"})) << int(language);
  }
}

TEST(RoomTypeToOpenTest, NamesAndNumbers) {
  EXPECT_EQ(RoomTypeToOpen(RoomTypeToOpen::Private).name(), QStringLiteral("Private"));
  EXPECT_EQ(RoomTypeToOpen(RoomTypeToOpen::Public).displayName(), QStringLiteral("Open group chat"));
  // A number read from outside that gives no chat falls back to DoNothing.
  EXPECT_EQ(RoomTypeToOpen::fromInt(5), RoomTypeToOpen::DoNothing);
  EXPECT_EQ(RoomTypeToOpen::all().size(), 3);
}

}  // namespace login_link_test

#include "LoginLinkTest.moc"
