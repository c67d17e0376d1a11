/*
 * Takes the process from main() to the event loop. prepareProcess() runs before the application
 * object is made, because Qt reads several of its settings while constructing that object, and it
 * calls wireViews() to fill process-wide tables of callables through which the shell reaches views
 * it does not include. startApplication() then works with the finished application object and
 * either returns an exit code, which ends the start, or nothing, after which run() enters the
 * event loop. The tables are the state these steps share: a slot has to be filled before the first
 * caller uses it.
 */
#include "app/client_start/ClientStart.h"

#include <QAction>
#include <QByteArray>
#include <QImage>
#include <QThread>
#include <QUrl>

#include "app/ClearCacheDialog.h"
#include "app/ClientApplication.h"
#include "app/core_actions/AboutDialogPopup.h"
#include "app/error_report/CrashReportDialog.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "app/test_launchpad/TestSuitePanel.h"
#include "core/execution_monitor/ExecutionMonitor.h"
#include "core/misc/DistributionChannel.h"
#include "core/misc/MacOsUtil.h"
#include "logger/ApplicationLogger.h"
#include "views/screen_sharer/RemoteScreenPane.h"
#include "views/screen_sharer/ScreenSharer.h"
#include "url_commands/UrlCommand.h"
#include "views/attachment_actions/AttachmentActions.h"
#include "views/attachment_widget/AttachmentWidget.h"
#include "views/emoticons/EmoticonConfig.h"
#include "views/file_viewer/FileViewer.h"
#include "views/intercom_view_kit/RoomIntercomSummaryWidget.h"
#include "views/intercom_view_kit/ToggleIntercomButton.h"
#include "views/message_kit/MessageKitRegistration.h"
#include "views/message_kit/MessageKitSlots.h"
#include "views/message_kit/UnreadTextMessagesCount.h"
#include "views/message_widget/MessageWidgetParts.h"
#include "views/navigation_pane/NavigationPanePlugins.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/options_dialog/QueldaOptionsWidget.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "views/permissions_dialog/ShowPermissionsAction.h"
#include "platform/permissions/LinuxPermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/remote_input/InputInjector.h"
#include "views/private_chat_actions/PrivateChatActions.h"
#include "views/room_actions/RoomActions.h"
#include "views/room_sidebar/RoomSidebar.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/search_view_kit/SearchViewKitSlots.h"
#include "views/select_rooms_widget/SelectRoomsDialog.h"
#include "views/task_board_view/TaskBoardView.h"
#include "views/meetings_view/MeetingsView.h"
#include "views/text_message_actions/TextMessageActions.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/user_actions/UserActions.h"
#include "views/user_actions/UserActionsSlots.h"
#include "views/user_creation_wizard/UserCreationWizard.h"
#include "views/user_view_kit/UserSessionInfosView.h"
#include "widgets/system_theme_watcher/SystemThemeWatcher.h"

namespace client_start {

// The lambdas stored here capture nothing and get the context, ids and parent as arguments, so
// they stay valid for the whole process and serve every profile. The widgets they return are made
// only when a slot is called. A new slot needs its assignment here, and emptySlots() tells when
// one was forgotten.
void wireViews() {
  ShellPlugins& plugins = ShellPlugins::instance();
  // The table passes a plain int so that its users need not know EmoticonConfig. The cast checks
  // nothing: the caller must pass the number of an existing EmoticonsSource value.
  plugins.setEmoticonsSource = [](int source) {
    EmoticonConfig::instance()->setEmoticonsSource(static_cast<EmoticonConfig::EmoticonsSource>(source));
  };
  navigation_pane::registerNavigationPane();
  room_widget::registerRoomWidget();
  room_sidebar::registerRoomSidebar();
  TextMessageActions::registerInTextMessageMenus();
  AttachmentActions::registerInTextMessageMenus();
  text_message_view_kit::registerUnreadCountIndicatorInShell();
  // One factory serves both the navigation pane and the room widget, so the two show the same kind
  // of counter. The return type is written out because the lambda would otherwise return the
  // button's own type.
  const auto unreadCounter = [](qint64 roomId, ViewContext* viewContext, int indicatorHeight,
                                QWidget* parent) -> QWidget* {
    auto* button = new text_message_view_kit::UnreadTextMessagesCountButton(roomId, viewContext, parent);
    button->setIndicatorHeight(indicatorHeight);
    return button;
  };
  NavigationPanePlugins::instance().unreadCounter = unreadCounter;
  RoomWidgetSlots::instance().unreadCounter = unreadCounter;
  // The table knows the counter only as a QWidget, so the setter has to find the button type
  // again. A null pointer or a widget of another type fails the cast and is left as it is.
  NavigationPanePlugins::instance().setUnreadCounterAutoHideOnZeroCount = [](QWidget* counter, bool autoHide) {
    if (auto* button = dynamic_cast<text_message_view_kit::UnreadTextMessagesCountButton*>(counter))
      button->setAutoHideOnZeroCount(autoHide);
  };
  NavigationPanePlugins::instance().setUnreadCounterMaximumWidth = [](QWidget* counter, int maximumWidth) {
    if (auto* button = dynamic_cast<text_message_view_kit::UnreadTextMessagesCountButton*>(counter))
      button->setIndicatorMaximumWidth(maximumWidth);
  };
  MessageWidgetParts::registerInTextMessageWidget();
  TextMessageWidgetSlots::instance().createAttachmentWidget = &AttachmentWidget::createImpl;
  // Triggering the user's own action, instead of opening a window here, makes this route run
  // whatever is connected to that action.
  TextMessageWidgetSlots::instance().openUserProfile = [](qint64 userId, ViewContext* viewContext) {
    UserActions::instance(userId, viewContext)->openUserProfileAction()->activate(QAction::Trigger);
  };
  TextMessageWidgetSlots::instance().createImageViewer = [](const QImage& image, const QString& title,
                                                            ViewContext* viewContext, QWidget* parent) -> QWidget* {
    // createInstance takes no view context, so the viewer gets it in a second step, before the
    // caller sees the viewer.
    FileViewer* viewer = FileViewer::createInstance(image, title, parent);
    viewer->setViewContext(viewContext);
    return viewer;
  };
  // These slots are static functions that return a reference to the stored callable, hence the
  // call on the left side of the assignment.
  UserActionsSlots::popupUserCreationWizard() = &UserCreationWizard::popup;
  UserActionsSlots::createShowPermissionsAction() = [](qint64 userId, ViewContext* viewContext, QObject* parent) {
    // The cast settles the lambda's return type as QAction*, in place of a written return type.
    return static_cast<QAction*>(ShowPermissionsAction::createForIndividualInGlobalScope(userId, viewContext, parent));
  };
  // The offered parent stays unnamed because neither call takes one. The list order is private
  // room first, then public room.
  NavigationPanePlugins::instance().createRoomActions = [](ViewContext* viewContext, QObject*) -> QList<QAction*> {
    return {PrivateChatActions::instance(viewContext)->createPrivateRoomAction(),
            RoomActions::createPublicRoomAction(viewContext)};
  };
  plugins.optionsDialog = &QueldaOptionsWidget::popup;
  plugins.userSessionInfosView = [](ViewContext* viewContext, QWidget* parent) -> QWidget* {
    return new UserSessionInfosView(viewContext, parent);
  };
  plugins.taskBoardView = [](ViewContext* viewContext, QWidget* parent) -> QWidget* {
    return TaskBoardView::createImpl(viewContext, parent);
  };
  SearchViewKitSlots::instance().selectRooms = &SelectRoomsDialog::popupForSelection;
  RoomWidgetSlots::instance().intercomButton = [](qint64 roomId, ViewContext* viewContext, QWidget* host,
                                                  QWidget* parent) -> QWidget* {
    return new ToggleIntercomButton(roomId, viewContext, host, parent);
  };
  RoomWidgetSlots::instance().screenSharer = [](qint64 roomId, ViewContext* viewContext, QObject* parent) -> QObject* {
    return ScreenSharer::createImpl(roomId, viewContext, parent);
  };
  // An indicator size of zero or less means that the caller has no wish, and the summary keeps its
  // own size: 20 is passed on, 0 is not. The centring flag is handed over in both cases.
  NavigationPanePlugins::instance().intercomSummary = [](qint64 roomId, Model* model, int indicatorSizeInDip,
                                                         bool isVerticallyCentred, QWidget* parent) -> QWidget* {
    auto* summary = new RoomIntercomSummaryWidget(roomId, model, parent);
    if (indicatorSizeInDip > 0) summary->setIndicatorSizeInDip(indicatorSizeInDip);
    summary->setVerticalCentringEnabled(isVerticallyCentred);
    return summary;
  };
  plugins.meetingsView = [](ViewContext* viewContext, QWidget* parent) -> QWidget* {
    return MeetingsView::createImpl(viewContext, parent);
  };
  // Where a static function already fits the slot's signature, its address is stored without a
  // lambda around it.
  RoomWidgetSlots::instance().remoteScreenPane = &RemoteScreenPane::createImpl;
  plugins.aboutDialog = &AboutDialogPopup::popup;
  plugins.testSuitePanel = &TestSuitePanel::popup;
}

// Joins the lists of seven tables, the shell's entries first. A table that is not added here can
// have gaps that this check does not report.
QStringList emptySlots() {
  return ShellPlugins::instance().emptySlots() + NavigationPanePlugins::instance().emptySlots() +
         RoomWidgetSlots::instance().emptySlots() + TextMessageWidgetSlots::instance().emptySlots() +
         UserActionsSlots::emptySlots() + SearchViewKitSlots::instance().emptySlots() +
         text_message_view_kit::MessageKitSlots::instance().emptySlots();
}

void prepareProcess() {
  // The names first: the logger's folders lie below the application's data folder, which they
  // name. A logger made before them printed, and made, folders its files never went to.
  QCoreApplication::setOrganizationName(QStringLiteral("Quelda"));
  QCoreApplication::setApplicationName(QStringLiteral("Quelda Client"));
  // The first call makes the logger, so it has to stay below the two names.
  ApplicationLogger::global();
  // Registered before run() puts the event loop under the monitor, so the callback is in place by
  // then.
  ExecutionMonitor::setCrashReportCallbackFunction(&CrashReportDialog::show);
  MacOsUtil::transformCurrentProcessToUIElementApplication();
  // Has to be set before the application object exists. A screen factor of 1.5 becomes 1 and only
  // a fraction of .75 or more goes up, so 1.75 becomes 2.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);

  // The palette's "Use system setting" follows the desktop's appearance where it can be watched.
  PaletteConfig::setSystemThemeQueries(&SystemThemeWatcher::isWatcherSupported,
                                       [] { return SystemThemeWatcher::globalInstance()->isDarkTheme(); });

  wireViews();
  // Works only after wireViews(), which fills this slot. With the order reversed the test would
  // find it empty and the step would be skipped without a word.
  if (const auto& setEmoticonsSource = ShellPlugins::instance().setEmoticonsSource) setEmoticonsSource(1);
  // Before the application object, which then makes the context that every later one shares its
  // textures with: a video view keeps them when it moves to another window.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// A returned value is the process's exit code and means that run() must not follow; an empty
// result means that the start goes on.
std::optional<int> startApplication(ClientApplication& app) {
  // Viewers can be given control only where this desktop can post their input.
  PlatformPermissions::systemBackend()->setInputBackendAvailable(platform_remote_input::InputInjector::injector()->isAvailable());
  // Blocks the thread for 3 seconds. It comes before the cache clearing and the test for a running
  // instance, so that both meet the state after the wait, when the process that asked for the
  // restart has had time to end.
  if (app.args().m_isSelfRestart) QThread::msleep(3000);
  if (app.args().m_isClearCache) {
    // exec() returns once the dialog is closed. Its result is not looked at, so the start goes on
    // whether or not the user deleted anything.
    ClearCacheDialog dialog;
    dialog.exec();
  }
  // The channel is tested first, so other builds never ask about a running instance here and go on
  // with their start.
  if (DistributionChannel::isWeb() && app.isSecondaryInstance()) {
    // The activation goes first and the links follow in command line order: with two links the
    // running client gets three commands, with none just the activation.
    app.sendCommandToPrimaryInstance(ActivateUrlCommand(false).toUrl(false).toString().toUtf8());
    for (const QString& urlCommand : app.args().m_urlCommands) app.sendCommandToPrimaryInstance(urlCommand.toUtf8());
    return 0;
  }
  return std::nullopt;
}

int run() {
  int exitCode = 0;
  // The loop's exit code leaves the monitored function through the captured variable.
  // QCoreApplication::exit(3) makes run() return 3; the initial 0 stands if the function never
  // gets to assign it.
  ExecutionMonitor::execute([&exitCode] { exitCode = QApplication::exec(); });
  return exitCode;
}

}  // namespace client_start
