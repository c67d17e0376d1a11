/*
 * Builds the view of one room and keeps it in step with the user's preferences, permissions and
 * navigation. The constructor wires the splitter, screen sharing, actions and tabs together; after
 * that, signals drive the work: profile and permission changes add or remove the side bar, a
 * finished drag stores its width, and deletion of the room removes the widget. Scroll and edit
 * requests are passed on to the message carousel. Shows and hides are written to the navigation
 * history, by rules that depend on the UI scheme.
 */
#include "views/room_widget/impl/RoomWidgetImpl.h"

#include <QAction>
#include <QShowEvent>
#include <QVBoxLayout>

#include "view_util/shell_plugins/ShellPlugins.h"
#include "config/Profile.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/permission_watchers/UiCanSeeRoomSidebarPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model/NavigationHistory.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/MeetingRecordingHandler.h"
#include "views/room_widget/impl/ShareScreenAction.h"
#include "views/room_widget/impl/ToggleRoomSidebarAction.h"
#include "views/room_widget/impl/room_tool_bar/ScreenSharerHolder.h"
#include "views/room_widget/impl/OpenAttachmentFileRoutine.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/misc/WidgetShaker.h"
#include "widgets/splitter_widget/SplitterWidget.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace room_widget {

// Puts the factory into the shell's table, so that the shell can create room widgets without
// knowing this class. It has to run before the shell asks for its first one.
void registerRoomWidget() {
  ShellPlugins::instance().roomWidget = [](qint64 roomId, ViewContext* viewContext, QWidget* parent) -> RoomWidget* {
    return new room_widget_impl::RoomWidgetImpl(roomId, viewContext, parent);
  };
}

}  // namespace room_widget

namespace room_widget_impl {

RoomWidgetActions::RoomWidgetActions(RoomWidgetImpl* roomWidget) : QObject(roomWidget), m_roomWidget(roomWidget) {
  const RoomWidgetSlots& widgetSlots = RoomWidgetSlots::instance();
  // A registered action wins; failing that, a registered screen sharer gets the built-in action;
  // with neither, the pointer stays null and users of shareScreenAction() must allow for it.
  if (widgetSlots.shareScreenAction)
    m_shareScreenAction = widgetSlots.shareScreenAction(roomWidget->roomId(), roomWidget->viewContext(), this);
  else if (widgetSlots.screenSharer)
    m_shareScreenAction = new ShareScreenAction(roomWidget, this);
  m_scrollToUnreadAction = new QAction(QStringLiteral("Unread"), this);
  connect(m_scrollToUnreadAction, &QAction::triggered, this, &RoomWidgetActions::onScrollToUnreadActionTriggered);
  m_toggleRoomSidebarAction = new ToggleRoomSidebarAction(roomWidget, this);
}

void RoomWidgetActions::onScrollToUnreadActionTriggered() { m_roomWidget->scrollToFirstUnreadTextMessage(); }

// The order matters: the tab widget takes the actions and the splitter, and
// updateRoomSidebarVisibility() reads the splitter and the permission watcher, so these must exist
// before it is called or connected signals reach it.
RoomWidgetImpl::RoomWidgetImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : RoomWidget(parent), m_roomId(roomId), m_viewContext(viewContext) {
  m_splitter = new SplitterWidget(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_splitter);
  m_splitter->setBoundaryFirstWidgetOverlapInDip(0);
  m_splitter->setBoundarySecondWidgetOverlapInDip(8);

  m_screenSharerHolder = new ScreenSharerHolder(roomId, viewContext, this);
  connect(m_screenSharerHolder, &ScreenSharerHolder::screenSharingToggled, this, &RoomWidgetImpl::screenSharingToggled);

  Model* model = viewContext->model();
  m_sidebarPermissionWatcher = new UiCanSeeRoomSidebarPermissionWatcher(roomId, model->myUserId(), model->engine(), this);
  connect(m_sidebarPermissionWatcher, &PermissionWatcher::changed, this, &RoomWidgetImpl::updateRoomSidebarVisibility);
  connect(model->engine(), &Engine::engineEvent, this, &RoomWidgetImpl::onEngineEvent);
  connect(m_splitter, &SplitterWidget::boundaryDraggingFinished, this, &RoomWidgetImpl::onBoundaryDraggingFinished);

  m_actions = new RoomWidgetActions(this);
  m_mainTabWidget = new MainTabWidget(roomId, viewContext, m_actions, m_splitter);
  m_splitter->setFirstWidget(m_mainTabWidget);
  // Focus given to the room widget, as onAfterShow() does, lands in the tab widget.
  setFocusProxy(m_mainTabWidget);

  connect(viewContext->profile(), &Profile::profileUpdated, this, &RoomWidgetImpl::updateRoomSidebarVisibility);
  // The signals report only later changes, so the first state is set by hand.
  updateRoomSidebarVisibility();
  new OpenAttachmentFileRoutine(roomId, viewContext, this);
  // Comes last, so that the handler is given a widget whose parts all exist.
  MeetingRecordingHandler::attach(this);
}

RoomWidgetImpl::~RoomWidgetImpl() = default;

void RoomWidgetImpl::toggleScreenSharing() { m_screenSharerHolder->toggleScreenSharing(); }

void RoomWidgetImpl::scrollToFirstUnreadTextMessage() {
  m_mainTabWidget->textMessengerCarousel()->scrollToFirstUnreadTextMessage();
}

void RoomWidgetImpl::scrollToTextMessage(qint64 textMessageId) {
  m_mainTabWidget->textMessengerCarousel()->scrollToTextMessage(textMessageId);
}

void RoomWidgetImpl::scrollToTextMessage(qint64 textMessageId, int textPosition, int verticalMargin,
                                         bool isVerticalMarginFixed) {
  m_mainTabWidget->textMessengerCarousel()->scrollToTextMessage(textMessageId, textPosition, verticalMargin,
                                                                 isVerticalMarginFixed);
}

void RoomWidgetImpl::scrollToAttachment(qint64 textMessageId, qint64 attachmentId) {
  m_mainTabWidget->textMessengerCarousel()->scrollToAttachment(textMessageId, attachmentId);
}

void RoomWidgetImpl::editTextMessage(qint64 textMessageId) {
  m_mainTabWidget->textMessengerCarousel()->editTextMessage(textMessageId);
}

void RoomWidgetImpl::openDiscussion(qint64 discussionTopMessageId, OpenDiscussionPosition position) {
  m_mainTabWidget->textMessengerCarousel()->openDiscussion(discussionTopMessageId, position);
}

// Carries out what the request asks for once the widget is on screen; an id of -1 means none. A
// discussion goes before an attachment, and an attachment before a plain scroll. With message 40
// and attachment 7 and no discussion wanted, scrollToAttachment(40, 7) runs and the edit flag is
// not looked at, since editing belongs to the plain scroll.
void RoomWidgetImpl::onAfterShow(const ShowRoomWidgetSpec& roomToShow) {
  setFocus(Qt::OtherFocusReason);
  if (roomToShow.m_textMessageIdToScrollTo != -1) {
    if (roomToShow.m_isOpenDiscussionIfPossibleRequired) {
      openDiscussion(roomToShow.m_textMessageIdToScrollTo, roomToShow.m_positionToOpenDiscussionAt);
    } else if (roomToShow.m_attachmentIdToScrollTo == -1) {
      scrollToTextMessage(roomToShow.m_textMessageIdToScrollTo, roomToShow.m_textMessageTextPosition,
                          roomToShow.m_textMessageToScrollToVerticalMargin,
                          roomToShow.m_isTextMessageToScrollToVerticalMarginFixed);
      if (roomToShow.m_isTextMessageEditRequired) editTextMessage(roomToShow.m_textMessageIdToScrollTo);
    } else {
      scrollToAttachment(roomToShow.m_textMessageIdToScrollTo, roomToShow.m_attachmentIdToScrollTo);
    }
  }
  // Independent of the scrolling above: a request without a message can still shake the window.
  if (roomToShow.m_isWindowShakeRequired) {
    if (QWidget* window = WidgetUtil::findWindow(this)) {
      WidgetUtil::showRaiseActivate(window);
      WidgetShaker::shake(window);
    }
  }
}

// Walks up the parents on each call instead of keeping the answer, because a widget can be given
// another parent later.
bool RoomWidgetImpl::isInsideCarousel() const {
  for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (qobject_cast<CarouselWidget*>(ancestor)) return true;
  }
  return false;
}

// Can be called at any time and as often as wanted: a side bar that is already there is kept, and
// one is built only when the preference and the permission both allow it. Inside a carousel the
// room widget leaves the side bar alone. Without a registered factory, or when it returns null,
// the room is shown without one.
void RoomWidgetImpl::updateRoomSidebarVisibility() {
  if (isInsideCarousel()) return;
  const RoomWidgetPrefs prefs = MainWidgetUiConfig::getFrom(m_viewContext->profile()).roomWidgetPrefs(m_roomId);
  if (prefs.isRoomSidebarVisible() && m_sidebarPermissionWatcher->permission().isGranted()) {
    if (m_roomSidebar) return;
    const auto& factory = RoomWidgetSlots::instance().roomSidebar;
    if (!factory) return;
    m_roomSidebar = factory(m_roomId, m_viewContext, m_splitter);
    if (!m_roomSidebar) return;
    m_splitter->setSecondWidget(m_roomSidebar);
    // A new side bar gets its stored width now, since no resize need follow.
    applySidebarWidth();
  } else {
    // The QPointer turns null by itself, so roomSidebar() reports none at once; deleting null when
    // there was no side bar does nothing.
    delete m_roomSidebar.data();
  }
}

// The splitter is told the extent of the main part, so the side bar's width is taken off the
// whole. If the stored width comes to 300 logical pixels, a widget 1000 wide leaves 700 to the
// main part.
void RoomWidgetImpl::applySidebarWidth() {
  const int widthInDip = MainWidgetUiConfig::getFrom(m_viewContext->profile()).roomWidgetPrefs(m_roomId).roomSidebarWidthInDip();
  m_splitter->setPreferredMainWidgetExtent(width() - DpiInfo(this).dipToLogicalX(widthInDip));
}

void RoomWidgetImpl::resizeEvent(QResizeEvent* event) {
  RoomWidget::resizeEvent(event);
  // Keeps the side bar at its stored width and lets the main part take up the change.
  applySidebarWidth();
}

void RoomWidgetImpl::onBoundaryDraggingFinished() {
  if (!m_roomSidebar) return;
  MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(m_viewContext->profile());
  const RoomWidgetPrefs old = config.roomWidgetPrefs(m_roomId);
  // Preferences are replaced as a whole, so the other values are copied from the old ones;
  // otherwise a drag would lose them. The width is stored in dip to hold on screens of another
  // scale.
  config.setRoomWidgetPrefs(RoomWidgetPrefs(m_roomId, old.screenSharingFrameGeometry(),
                                            old.screenSharingPictureQuality(), old.isRoomSidebarVisible(),
                                            DpiInfo(this).logicalToDipX(m_roomSidebar->width())));
  config.saveTo(m_viewContext->profile());
}

void RoomWidgetImpl::onEngineEvent(const EngineEvent& engineEvent) {
  if (engineEvent.type() != EngineEventType::RoomDeleted) return;
  // Deletion is put off to the event loop, because this runs inside the engine's signal.
  if (static_cast<const RoomDeletedEngineEvent&>(engineEvent).roomId() == m_roomId) deleteLater();
}

void RoomWidgetImpl::showEvent(QShowEvent* event) {
  RoomWidget::showEvent(event);
  writeNavigationHistory(true, event->spontaneous());
}

void RoomWidgetImpl::hideEvent(QHideEvent* event) {
  RoomWidget::hideEvent(event);
  writeNavigationHistory(false, event->spontaneous());
}

// Keeps the room's entry, with its first visible message, in line with what the user sees. Nothing
// is written when the main widget is hidden or no message is visible, as there is then no position
// to return to.
void RoomWidgetImpl::writeNavigationHistory(bool isShow, bool isSpontaneous) {
  // Spontaneous events come from the window system, for example on minimizing, and are no
  // navigation.
  if (isSpontaneous) return;
  QWidget* mainWidget = m_viewContext->mainWidget();
  if (!mainWidget || !mainWidget->isVisible()) return;
  const UiSchemeType scheme = m_viewContext->uiSchemeType();
  if (scheme == UiSchemeType::Carousel && !isInsideCarousel()) return;

  TextMessenger* messenger = m_mainTabWidget->textMessengerCarousel()->currentMessenger();
  if (!messenger) return;
  qint64 textMessageId = -1;
  int position = 0;
  if (!messenger->findFirstVisibleTextMessage(&textMessageId, &position)) return;
  const NavigationHistoryRoomEntry entry =
      messenger->isDiscussionMessenger()
          ? NavigationHistoryRoomEntry::createForRoomDiscussion(m_roomId, textMessageId,
                                                                messenger->parentTextMessageId(), position)
          : NavigationHistoryRoomEntry::createForRoom(m_roomId, textMessageId, position);

  NavigationHistory* history = m_viewContext->model()->navigationHistory();
  const NavigationHistoryRoomEntry& current = history->currentEntry();
  const bool isCurrentOfThisRoom = !current.isNull && current.roomId == m_roomId;
  // In the split scheme, hiding a room pushes its entry and showing it again takes that entry off.
  if (scheme == UiSchemeType::Split) {
    if (!isShow)
      history->push(entry);
    else if (isCurrentOfThisRoom)
      history->pop(1);
    return;
  }
  // On hiding, the entry is refreshed with the latest position. It is the current one, or the
  // previous one if the history has already moved on. A first entry is pushed only when neither
  // belongs to this room and there is no previous one.
  if (!isShow) {
    const NavigationHistoryRoomEntry& previous = history->previousEntry();
    if (isCurrentOfThisRoom)
      history->replace(history->currentIndex(), entry);
    else if (previous.isNull)
      history->push(entry);
    else if (previous.roomId == m_roomId)
      history->replace(history->previousIndex(), entry);
    return;
  }
  if (current.isNull || (isCurrentOfThisRoom && current.parentTextMessageId == entry.parentTextMessageId)) {
    if (history->previousIndex() == -1) return;
    if (history->currentIndex() == history->size() - 1) history->pop(1);
  } else {
    // Drops as many entries as lie after the current one: with 5 entries and current index 2, that
    // is 5 - 2 - 1 = 2.
    history->pop(history->size() - history->currentIndex() - 1);
    history->reset();
  }
}

}  // namespace room_widget_impl

#include "views/room_widget/impl/moc_RoomWidgetImpl.cpp"
