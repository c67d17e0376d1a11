/*
 * Shows the room list and a stack of room pages side by side with a movable boundary. The
 * profile's configuration names the current room, and the stack follows it: at start through a
 * zero timer, later through profile updates, direct requests and the engine's news that the
 * remembered room was created. Paths that have a room to show go through getOrCreateRoomWidget,
 * which builds its page once. The splitter keeps the width the user chose apart from the minimum
 * the list's contents need.
 */
#include "app/ui_scheme_widget/impl/SingleUiSchemeWidget.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>

#include "app/ui_scheme_widget/impl/DamagedRoomPage.h"
#include "config/Profile.h"
#include "core/prime/DataLayerException.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/NavigationPane.h"
#include "view_util/shell_plugins/RoomWidget.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace ui_scheme_widget_impl {

SingleUiSchemeStackedWidget::SingleUiSchemeStackedWidget(const UiSchemeWidget* uiSchemeWidget,
                                                         ViewContext* viewContext, QWidget* parent)
    : QStackedWidget(parent),
      m_uiSchemeWidget(uiSchemeWidget),
      m_viewContext(viewContext),
      m_noRoomPage(new QWidget(this)) {
  // The first page added to a QStackedWidget becomes current, so the stack starts with no room
  // shown.
  addWidget(m_noRoomPage);
  connect(viewContext->profile(), &Profile::profileUpdated, this, &SingleUiSchemeStackedWidget::onProfileUpdated);
  connect(viewContext, &ViewContext::showRoomWidgetRequested, this,
          &SingleUiSchemeStackedWidget::onShowRoomWidgetRequested);
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &SingleUiSchemeStackedWidget::onEngineEvent);
  connect(viewContext, &ViewContext::showFirstUnreadTextMessageInRoomRequested, this,
          &SingleUiSchemeStackedWidget::showUnreadTextMessages);
  // Runs from the event loop, after the constructors have returned. A page built right here could
  // meet a damaged database before the owner had a chance to call setDamageTaker. With this as
  // context, the call is dropped if the widget is destroyed first.
  QTimer::singleShot(0, this, [this] { setCurrentWidgetFromConfig(); });
}

RoomWidget* SingleUiSchemeStackedWidget::currentRoomWidget() const {
  // Gives null for m_noRoomPage, which is a plain QWidget; onEngineEvent relies on that.
  return dynamic_cast<RoomWidget*>(currentWidget());
}

RoomWidget* SingleUiSchemeStackedWidget::findRoomWidgetByRoomId(qint64 roomId) const {
  QList<QWidget*> pages;
  for (int index = 0; index < count(); ++index) pages.append(widget(index));
  return findRoomWidgetAmong(pages, roomId);
}

void SingleUiSchemeStackedWidget::setCurrentWidgetFromConfig() {
  showRoomWidget(MainWidgetUiConfig::getFrom(m_viewContext->profile()).currentRoomId());
}

void SingleUiSchemeStackedWidget::showRoomWidget(qint64 roomId) {
  // -1 is tested first, so a profile without a current room does not reach the lookup that logs a
  // missing one.
  if (roomId == -1 || !roomExists(m_viewContext, roomId, LogMissingRoom::Yes)) {
    showNoRoom();
    return;
  }
  setCurrentWidget(getOrCreateRoomWidget(roomId));
}

void SingleUiSchemeStackedWidget::showNoRoom() { setCurrentWidget(m_noRoomPage); }

RoomWidget* SingleUiSchemeStackedWidget::getOrCreateRoomWidget(qint64 roomId) {
  if (RoomWidget* existing = findRoomWidgetByRoomId(roomId)) return existing;
  RoomWidget* created = nullptr;
  try {
    created = RoomWidget::createImpl(roomId, m_viewContext, this);
  } catch (const DataLayerException& exception) {
    // Unwound past here, the list would mark the room while the page of the room shown before
    // stayed, under the other room's name.
    if (!exception.isDatabaseDamaged() || m_uiSchemeWidget->isDamageTaken(exception)) throw;
    // Reached only for damage that the owner does not take. A failure of another kind is rethrown
    // without asking the owner.
    qCritical().noquote() << "The room's view cannot be built over the damaged database; its page says so:" << roomId
                          << exception.toString();
    created = new DamagedRoomPage(roomId, m_viewContext, this);
  }
  // Added only once a page exists, so a rethrown failure leaves none in the stack. Adding does not
  // make the page current; the callers do that.
  addWidget(created);
  return created;
}

void SingleUiSchemeStackedWidget::onProfileUpdated(const ProfileUpdatedEvent& event) {
  const qint64 oldRoomId = MainWidgetUiConfig::getFrom(event.oldConfigSections()).currentRoomId();
  const qint64 newRoomId = MainWidgetUiConfig::getFrom(event.newConfigSections()).currentRoomId();
  // The event tells whether the room changed; the room to show is read from the profile, so a
  // change made meanwhile wins over the event's value.
  if (oldRoomId != newRoomId) showRoomWidget(MainWidgetUiConfig::getFrom(m_viewContext->profile()).currentRoomId());
}

void SingleUiSchemeStackedWidget::onShowRoomWidgetRequested(const ShowRoomWidgetSpec& roomToShow) {
  WidgetUtil::showRaiseActivate(window());
  RoomWidget* roomWidget = getOrCreateRoomWidget(roomToShow.m_roomId);
  setCurrentWidget(roomWidget);
  roomWidget->onAfterShow(roomToShow);
}

void SingleUiSchemeStackedWidget::onEngineEvent(const EngineEvent& event) {
  // The remembered room arrives from the server after a fresh start.
  if (currentRoomWidget() || event.type() != EngineEventType::RoomCreated) return;
  // The cast is valid only because the type was tested above.
  const qint64 roomId = static_cast<const RoomCreatedEngineEvent&>(event).roomId();
  if (roomId == MainWidgetUiConfig::getFrom(m_viewContext->profile()).currentRoomId())
    setCurrentWidget(getOrCreateRoomWidget(roomId));
}

void SingleUiSchemeStackedWidget::showUnreadTextMessages(qint64 roomId) {
  // Comes before the search, as the profile update it causes is what brings the room's page to the
  // front, through onProfileUpdated.
  changeMainWidgetUiConfig(m_viewContext->profile(), [roomId](MainWidgetUiConfig& config) {
    config.setCurrentRoomId(roomId);
  });
  if (RoomWidget* roomWidget = findRoomWidgetByRoomId(roomId)) {
    roomWidget->scrollToFirstUnreadTextMessage();
  } else {
    qCritical().noquote().nospace() << "RoomWidget not founw by roomId=" << roomId;
  }
}

SingleUiSchemeSplitter::SingleUiSchemeSplitter(const UiSchemeWidget* uiSchemeWidget, ViewContext* viewContext,
                                               QWidget* parent)
    : SplitterWidget(parent), m_viewContext(viewContext) {
  setBoundaryFirstWidgetOverlapInDip(0);
  setBoundarySecondWidgetOverlapInDip(8);
  const int widthInDip = MainWidgetUiConfig::getFrom(viewContext->profile()).navigationPaneWidthInDip();
  setPreferredMainWidgetExtent(DpiInfo(this).dipToLogicalX(widthInDip));
  setFirstWidget(NavigationPane::createImpl(viewContext, this));
  m_stackedWidget = new SingleUiSchemeStackedWidget(uiSchemeWidget, viewContext, this);
  setSecondWidget(m_stackedWidget);
  setFocusProxy(m_stackedWidget);
  connect(this, &SplitterWidget::boundaryDraggingFinished, this, &SingleUiSchemeSplitter::storeNavigationPaneWidth);
  followNavigationPaneMinimumWidth();
}

bool SingleUiSchemeSplitter::event(QEvent* event) {
  const bool handled = SplitterWidget::event(event);
  // A pane whose contents change their minimum (the unread counter's tag growing with its
  // number) asks its parent to lay it out again.
  if (event->type() == QEvent::LayoutRequest) followNavigationPaneMinimumWidth();
  return handled;
}

void SingleUiSchemeSplitter::followNavigationPaneMinimumWidth() {
  // Narrower than its contents need, the pane's rows would lay their widgets over each other:
  // the unread counter of thousands over the buttons beside it. The width the user chose stays
  // stored and comes back once the contents fit in it again.
  QWidget* pane = firstWidget();
  // The larger of the hint and the explicit minimum counts: a hint of 180 and a minimum of 200
  // give 200. Without a pane the result is 0.
  const int minimumWidth = pane ? pane->minimumSizeHint().expandedTo(pane->minimumSize()).width() : 0;
  // Set only on a change, so a layout request that leaves the minimum as it was ends here.
  if (minimumWidth != minFirstWidgetExtent()) setMinFirstWidgetExtent(minimumWidth);
}

// Called when dragging ends, so a drag writes the profile once and not at each step. The width is
// stored in dip, and the constructor converts it back for the widget's current scale.
void SingleUiSchemeSplitter::storeNavigationPaneWidth() {
  const int widthInDip = DpiInfo(this).logicalToDipX(preferredMainWidgetExtent());
  changeMainWidgetUiConfig(m_viewContext->profile(), [widthInDip](MainWidgetUiConfig& config) {
    config.setNavigationPaneWidthInDip(widthInDip);
  });
}

// The splitter receives this while the object is still being built; the constructors below only
// pass the pointer on and store it.
SingleUiSchemeWidget::SingleUiSchemeWidget(ViewContext* viewContext, QWidget* parent)
    : UiSchemeWidgetImpl(viewContext, parent), m_splitter(new SingleUiSchemeSplitter(this, viewContext, this)) {
  setFocusProxy(m_splitter);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_splitter);
}

// Has to run before the base destructors: until this body ends, findRoomWidget still resolves to
// this class and m_splitter can be read.
SingleUiSchemeWidget::~SingleUiSchemeWidget() { stopAnswering(); }

QWidget* SingleUiSchemeWidget::findRoomWidget(qint64 roomId) const {
  return m_splitter->stackedWidget()->findRoomWidgetByRoomId(roomId);
}

}  // namespace ui_scheme_widget_impl

#include "app/ui_scheme_widget/impl/moc_SingleUiSchemeWidget.cpp"
