// The application context's relays and action sets, and the value types of navigation requests.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMetaMethod>
#include <QMetaType>
#include <QSignalSpy>

#include "support/LogCapture.h"
#include "view_util/AppContext.h"
#include "view_util/GlobalActions.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/UiSchemeType.h"
#include "view_util/ViewContext.h"

namespace app_context_and_values_test {

// Global actions as the shell would make them: one action each, owned by the set.
class ShellGlobalActions : public GlobalActions {
 public:
  explicit ShellGlobalActions(QObject* parent)
      : GlobalActions(parent), m_action(new QAction(QStringLiteral("Quit"), this)), m_modes(new QActionGroup(this)) {}

  QAction* showHideMainWindowAction() const override { return m_action; }
  QAction* quitAction() const override { return m_action; }
  QAction* openUserManual() const override { return m_action; }
  QAction* showLogAction() const override { return m_action; }
  QAction* simulateClientCrashAction() const override { return m_action; }
  QAction* showApplicationProfilesAction() const override { return m_action; }
  QAction* clearLocalStorageAction() const override { return m_action; }
  QAction* clearCacheInRamAction() const override { return m_action; }
  QAction* toggleMainMenuVisibilityAction() const override { return m_action; }
  QAction* toggleStatusBarVisibilityAction() const override { return m_action; }
  QActionGroup* switchViewModeActionGroup() const override { return m_modes; }
  QAction* setDisplayLanguageAction() const override { return m_action; }
  QAction* checkForUpdatesAction() const override { return m_action; }
  QAction* openSendFeedbackURL() const override { return m_action; }

 private:
  QAction* m_action;
  QActionGroup* m_modes;
};

TEST(AppContextTest, RelaysTheApplicationWideRequestsAndHoldsTheGlobalActionsFromInit) {
  QMainWindow mainWindow;
  auto* appContext = new AppContext(&mainWindow);
  EXPECT_EQ(appContext->parent(), &mainWindow);
  EXPECT_EQ(appContext->mainWindow(), &mainWindow);
  EXPECT_EQ(appContext->globalActions(), nullptr);
  auto* globalActions = new ShellGlobalActions(&mainWindow);
  appContext->init(globalActions);
  EXPECT_EQ(appContext->globalActions(), globalActions);

  QSignalSpy tabs(appContext, &AppContext::setCurrentProfileRequested);
  QSignalSpy selfRegistrations(appContext, &AppContext::selfRegistrationRequested);
  appContext->setCurrentProfile(QStringLiteral("work"));
  appContext->selfRegistration(QStringLiteral("new"));
  ASSERT_EQ(tabs.count(), 1);
  EXPECT_EQ(tabs.at(0).at(0).toString(), QStringLiteral("work"));
  ASSERT_EQ(selfRegistrations.count(), 1);
  EXPECT_EQ(selfRegistrations.at(0).at(0).toString(), QStringLiteral("new"));

  // The login form takes the request queued: it acts once the caller has returned.
  QStringList loginsActedOn;
  QObject::connect(appContext, &AppContext::loginRequested, appContext,
                   [&](const QString& profileName) { loginsActedOn.append(profileName); }, Qt::QueuedConnection);
  QSignalSpy logins(appContext, &AppContext::loginRequested);
  appContext->login(QStringLiteral("home"));
  EXPECT_EQ(logins.count(), 1);
  EXPECT_TRUE(loginsActedOn.isEmpty());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(loginsActedOn, QStringList{QStringLiteral("home")});
}

TEST(ShowRoomWidgetSpecTest, AFreshSpecOnlyShowsTheRoom) {
  EXPECT_EQ(ShowRoomWidgetSpec(5).toString(),
            QStringLiteral("ShowRoomWidgetSpec[m_roomId=5, m_textMessageIdToScrollTo=-1, m_attachmentIdToScrollTo=-1, "
                           "m_textMessageToScrollToVerticalMargin=-2147483648, m_textMessageTextPosition=-1, "
                           "m_isTextMessageEditRequired=false, m_isWindowShakeRequired=false, "
                           "m_isTextMessageToScrollToVerticalMarginFixed=false, "
                           "m_isOpenDiscussionIfPossibleRequired=false, m_positionToOpenDiscussionAt=0]"));
  ShowRoomWidgetSpec discussion(5);
  discussion.m_positionToOpenDiscussionAt = OpenDiscussionPosition::Bottom;
  EXPECT_NE(discussion, ShowRoomWidgetSpec(5));
  EXPECT_TRUE(discussion.toString().endsWith(QStringLiteral("m_positionToOpenDiscussionAt=2]")));
}

// The show request's class name shows in the debug text, in the meta-type that queued signals
// carry and in the navigation signal's signature that connections by name and tools read.
TEST(ShowRoomWidgetSpecTest, ItsNameShowsInTheDebugTextTheMetaTypeAndTheSignal) {
  EXPECT_TRUE(ShowRoomWidgetSpec(7).toString().startsWith(QStringLiteral("ShowRoomWidgetSpec[")));
  EXPECT_STREQ(QMetaType::fromType<ShowRoomWidgetSpec>().name(), "ShowRoomWidgetSpec");

  const QMetaObject& meta = ViewContext::staticMetaObject;
  const int index = meta.indexOfSignal("showRoomWidgetRequested(ShowRoomWidgetSpec)");
  ASSERT_NE(index, -1);
  const QMetaMethod signal = meta.method(index);
  ASSERT_EQ(signal.parameterCount(), 1);
  EXPECT_EQ(QString::fromLatin1(signal.parameterNames().at(0)), QStringLiteral("spec"));
  EXPECT_EQ(QString::fromLatin1(signal.parameterTypes().at(0)), QStringLiteral("ShowRoomWidgetSpec"));
}

TEST(UiSchemeTypeTest, NamesNumbersAndUnexpectedValues) {
  const struct {
    int number;
    QString name;
  } cases[] = {{0, "Single"}, {1, "Split"}, {2, "Carousel"}};
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(UiSchemeType::fromInt(c.number).name(), c.name);
    EXPECT_EQ(log.count(), 0);
  }
  EXPECT_EQ(UiSchemeType::all().list(),
            (QList<UiSchemeType>{UiSchemeType::Single, UiSchemeType::Split, UiSchemeType::Carousel}));

  LogCapture log;
  EXPECT_EQ(UiSchemeType::fromInt(3), UiSchemeType::Single);
  EXPECT_EQ(UiSchemeType(static_cast<UiSchemeType::Value>(7)).name(), QStringLiteral("7"));
  EXPECT_EQ(log.messages(QtCriticalMsg),
            (QStringList{QStringLiteral("Unexpected value: 3"), QStringLiteral("Unexpected m_value: 7")}));
}

TEST(PerContextInstanceNameTest, TheClassNameOfTheInstanceMethodsSignature) {
  const struct {
    const char* signature;
    QString name;
  } cases[] = {
      {"static LocalCameraVideoFrameHolder* LocalCameraVideoFrameHolder::instance(ViewContext*)",
       "LocalCameraVideoFrameHolder"},
      {"static EntityAccents& EntityAccents::instance(ViewContext*)", "EntityAccents"},
      {"static view_ns::Holder* view_ns::Holder::instance(ViewContext*)", "Holder"},
      {"Holder::instance", "Holder"},
  };
  for (const auto& c : cases) EXPECT_EQ(ViewContext::perContextInstanceName(c.signature), c.name) << c.signature;
}

}  // namespace app_context_and_values_test
