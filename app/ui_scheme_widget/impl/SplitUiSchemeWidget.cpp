/*
 * Fills the main widget with the navigation pane and puts rooms into top-level windows of their
 * own. Requests from the view context end in getOrCreateRoomWindow(), which finds the room's
 * window or makes one. The registry's list is the shared record of open windows: its created and
 * destroyed signals make the layout write the room ids to the profile, and loadOpenRoomWindows()
 * reads them back after a start. Teardown has a fixed order: answers stop first, then the pane
 * goes, then the registry.
 */
#include "app/ui_scheme_widget/impl/SplitUiSchemeWidget.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model/RoomDisplayNameWatcher.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/NavigationPane.h"
#include "view_util/shell_plugins/RoomWidget.h"
#include "widgets/common/WindowShowHideRepeater.h"
#include "widgets/event_watchers/MPaletteWatcher.h"
#include "widgets/ui_prefs/WidgetUiPrefsKeeper.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace ui_scheme_widget_impl {

RoomWindow::RoomWindow(qint64 roomId, ViewContext* viewContext)
    : QWidget(nullptr, Qt::Window), m_roomId(roomId), m_viewContext(viewContext) {
  // close() therefore leads to destroyed(), the signal by which the registry drops the window from
  // its list.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QString::number(roomId));
  m_roomWidget = RoomWidget::createImpl(roomId, viewContext, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_roomWidget);
  setFocusProxy(m_roomWidget);

  QWidget* hostWidget = viewContext->mainWidget();
  // Without a parent the window stands outside the main widget's tree, so the palette and the
  // show/hide master are taken from the host widget explicitly.
  new MPaletteWatcher(MPalette::instance(hostWidget), this);
  WindowShowHideRepeater::instance(hostWidget->window())->addSlaveWindow(this);

  updateWindowTitle();
  connect(RoomDisplayNameWatcher::instance(roomId, viewContext->model()), &RoomDisplayNameWatcher::changed, this,
          [this] { updateWindowTitle(); });

  new WidgetUiPrefsKeeper(viewContext->profile()->profileName(), uiPrefsSubKey(roomId), QSize(640, 480),
                          QSize(320, 200), this);
}

// One key per room, so windows keep separate preferences: room 42 gives "RoomWindow42".
QString RoomWindow::uiPrefsSubKey(qint64 roomId) { return QStringLiteral("RoomWindow") + QString::number(roomId); }

void RoomWindow::updateWindowTitle() { setWindowTitle(m_viewContext->model()->roomDisplayName(m_roomId)); }

void RoomWindow::keyPressEvent(QKeyEvent* event) {
  // Arrives here only if the focused child left the key event unaccepted.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

RoomWindowRegistry::RoomWindowRegistry(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &RoomWindowRegistry::onEngineEvent);
  connect(viewContext, &ViewContext::showRoomWidgetRequested, this, &RoomWindowRegistry::onShowRoomWidgetRequested);
}

RoomWindowRegistry::~RoomWindowRegistry() {
  // Each window deletes itself later, when this registry no longer hears of it: the profile's
  // list of open windows stays as it is and reopens them with the next split layout.
  const QList<RoomWindow*> windows = m_roomWindows;
  m_roomWindows.clear();
  for (RoomWindow* window : windows) {
    // Cuts the destroyed() connection, so closing here neither emits roomWindowDestroyed nor
    // causes a save.
    disconnect(window, nullptr, this, nullptr);
    window->close();
  }
}

RoomWindow* RoomWindowRegistry::getOrCreateRoomWindow(qint64 roomId) {
  roomExists(m_viewContext, roomId, LogMissingRoom::Yes);
  // Keeps one window per room; an existing one is returned without roomWindowCreated.
  if (RoomWindow* existing = findRoomWindowByRoomId(roomId)) return existing;
  auto* window = new RoomWindow(roomId, m_viewContext);
  // Must precede the signal: saveOpenRoomWindows() reads this list and would otherwise miss the
  // new window.
  m_roomWindows.append(window);
  // By the typed pointer taken now: the QObject handed to destroyed() is no RoomWindow any more.
  connect(window, &QObject::destroyed, this, [this, window] { onRoomWindowDestroyed(window); });
  emit roomWindowCreated(window);
  return window;
}

RoomWindow* RoomWindowRegistry::findRoomWindowByRoomId(qint64 roomId) const {
  for (RoomWindow* window : m_roomWindows) {
    if (window->roomWidget()->roomId() == roomId) return window;
  }
  return nullptr;
}

void RoomWindowRegistry::onShowRoomWidgetRequested(const ShowRoomWidgetSpec& roomToShow) {
  RoomWindow* window = getOrCreateRoomWindow(roomToShow.m_roomId);
  // The window is shown before onAfterShow() gets the details of the request.
  WidgetUtil::showRaiseActivate(window);
  window->roomWidget()->onAfterShow(roomToShow);
}

void RoomWindowRegistry::onRoomWindowDestroyed(RoomWindow* window) {
  // Only the address is left of the window here.
  m_roomWindows.removeAll(window);
  // Emitted after the removal, so the save that follows touches live windows only. Receivers may
  // compare the pointer but not dereference it.
  emit roomWindowDestroyed(window);
}

void RoomWindowRegistry::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::RoomDeleted) return;
  // The type check above makes the cast valid. Deletion is deferred past this event's delivery;
  // destroyed() then updates the list and the profile.
  if (RoomWindow* window = findRoomWindowByRoomId(static_cast<const RoomDeletedEngineEvent&>(event).roomId()))
    window->deleteLater();
}

SplitUiSchemeWidget::SplitUiSchemeWidget(ViewContext* viewContext, QWidget* parent)
    : UiSchemeWidgetImpl(viewContext, parent),
      m_registry(new RoomWindowRegistry(viewContext, this)),
      m_navigationPane(NavigationPane::createImpl(viewContext, this)) {
  connect(m_registry, &RoomWindowRegistry::roomWindowCreated, this, &SplitUiSchemeWidget::saveOpenRoomWindows);
  connect(m_registry, &RoomWindowRegistry::roomWindowDestroyed, this, &SplitUiSchemeWidget::saveOpenRoomWindows);
  connect(viewContext, &ViewContext::showFirstUnreadTextMessageInRoomRequested, this,
          &SplitUiSchemeWidget::onShowUnreadTextMessagesRequested);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_navigationPane);
  // Runs from the event loop, after construction is complete; the timer is dropped if the layout
  // dies first.
  QTimer::singleShot(0, this, &SplitUiSchemeWidget::loadOpenRoomWindows);
}

SplitUiSchemeWidget::~SplitUiSchemeWidget() {
  // findRoomWidget() uses m_registry, so no question may arrive once the deletions below begin.
  stopAnswering();
  delete m_navigationPane;
  delete m_registry;
}

// Looks only among open windows and never creates one.
QWidget* SplitUiSchemeWidget::findRoomWidget(qint64 roomId) const {
  RoomWindow* window = m_registry->findRoomWindowByRoomId(roomId);
  return window ? window->roomWidget() : nullptr;
}

void SplitUiSchemeWidget::onShowUnreadTextMessagesRequested(qint64 roomId) {
  RoomWindow* window = m_registry->getOrCreateRoomWindow(roomId);
  WidgetUtil::showRaiseActivate(window);
  // The window may be closed and deleted before the timer fires; the guard is then null and
  // nothing scrolls.
  QPointer<RoomWindow> guarded(window);
  QTimer::singleShot(0, this, [guarded] {
    if (guarded) guarded->roomWidget()->scrollToFirstUnreadTextMessage();
  });
}

void SplitUiSchemeWidget::loadOpenRoomWindows() {
  // A copy is needed, since each window created below triggers a save of the same list. With 1, 2,
  // 3 stored, the profile holds just 1 after the first window and fills up again; if room 2 is
  // gone, it ends as 1, 3.
  const QList<qint64> roomIds = MainWidgetUiConfig::getFrom(viewContext()->profile()).openRoomWindows();
  for (qint64 roomId : roomIds) {
    if (roomExists(viewContext(), roomId, LogMissingRoom::No))
      WidgetUtil::showRaiseActivate(m_registry->getOrCreateRoomWindow(roomId));
  }
}

void SplitUiSchemeWidget::saveOpenRoomWindows() {
  QList<qint64> roomIds;
  // The list is rebuilt whole from the registry, so one pass serves both creation and destruction.
  for (RoomWindow* window : m_registry->roomWindows()) roomIds.append(window->roomWidget()->roomId());
  changeMainWidgetUiConfig(viewContext()->profile(),
                           [&roomIds](MainWidgetUiConfig& config) { config.setOpenRoomWindows(roomIds); });
}

}  // namespace ui_scheme_widget_impl

#include "app/ui_scheme_widget/impl/moc_SplitUiSchemeWidget.cpp"
