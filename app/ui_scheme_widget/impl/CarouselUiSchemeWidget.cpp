/*
 * Keeps the room list as page 0 of a carousel and the room opened last after it. Requests to show
 * a room and changes of the current room in the profile's configuration meet in
 * onShowRoomWidgetRequested, which reuses the room's page or adds one and drops the pages between.
 * Going back works the other way: once the current page has changed, the pages after it are
 * removed. Page 0 has to stay the room list, as the clean-ups and the return to it count on that.
 */
#include "app/ui_scheme_widget/impl/CarouselUiSchemeWidget.h"

#include <QResizeEvent>

#include "config/Profile.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/NavigationPane.h"
#include "view_util/shell_plugins/RoomWidget.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace ui_scheme_widget_impl {

CarouselUiSchemeWidget::CarouselUiSchemeWidget(ViewContext* viewContext, QWidget* parent)
    : UiSchemeWidgetImpl(viewContext, parent), m_viewContext(viewContext), m_carousel(new CarouselWidget(this)) {
  setFocusProxy(m_carousel);
  m_carousel->addWidget(NavigationPane::createImpl(viewContext, this));
  m_carousel->show();
  // Queued, so pages are removed after the carousel has finished emitting the signal and not in
  // the middle of its own page change.
  connect(m_carousel, &CarouselWidget::currentChanged, this, &CarouselUiSchemeWidget::onCarouselWidgetCurrentChanged,
          Qt::QueuedConnection);
  connect(viewContext, &ViewContext::showRoomWidgetRequested, this,
          &CarouselUiSchemeWidget::onShowRoomWidgetRequested);
  connect(viewContext->profile(), &Profile::profileUpdated, this, &CarouselUiSchemeWidget::onProfileUpdated);
  // The room is on its page by now (ViewContext::showRoom came first).
  connect(viewContext, &ViewContext::showFirstUnreadTextMessageInRoomRequested, this, [this](qint64 roomId) {
    if (auto* roomWidget = static_cast<RoomWidget*>(findRoomWidget(roomId))) roomWidget->scrollToFirstUnreadTextMessage();
  });
}

// Called here and not left to a base destructor: once this body ends, findRoomWidget no longer
// resolves to this class.
CarouselUiSchemeWidget::~CarouselUiSchemeWidget() { stopAnswering(); }

QWidget* CarouselUiSchemeWidget::findRoomWidget(qint64 roomId) const {
  return findRoomWidgetAmong(m_carousel->widgets(), roomId);
}

void CarouselUiSchemeWidget::resizeEvent(QResizeEvent* event) {
  UiSchemeWidgetImpl::resizeEvent(event);
  // No layout manages the carousel, so it is fitted by hand on each resize.
  m_carousel->setGeometry(0, 0, width(), height());
}

void CarouselUiSchemeWidget::onShowRoomWidgetRequested(const ShowRoomWidgetSpec& roomToShow) {
  WidgetUtil::showRaiseActivate(window());
  auto* roomWidget = static_cast<RoomWidget*>(findRoomWidget(roomToShow.m_roomId));
  if (roomWidget) {
    m_carousel->setCurrentWidget(roomWidget);
  } else {
    roomWidget = RoomWidget::createImpl(roomToShow.m_roomId, m_viewContext, m_carousel);
    m_carousel->addWidget(roomWidget);
    // A page after the current one still waits for its deferred removal: jump over it.
    if (m_carousel->nextWidget() == roomWidget) {
      m_carousel->slideForward();
    } else {
      m_carousel->setCurrentWidget(roomWidget);
    }
    deleteMiddleWidgets();
  }
  roomWidget->onAfterShow(roomToShow);
}

void CarouselUiSchemeWidget::deleteMiddleWidgets() {
  if (m_carousel->count() <= 2) return;
  // With the pages list, A and B the count is 3 and mid(1, 1) takes A alone.
  const QList<QWidget*> middle = m_carousel->widgets().mid(1, m_carousel->count() - 2);
  for (QWidget* page : middle) removeAndDeleteLater(page);
}

void CarouselUiSchemeWidget::onCarouselWidgetCurrentChanged() {
  // Read when the queued call runs, not when the signal was sent. On page 0 of two, mid(1) takes
  // the room's page; on the last page there is nothing to take.
  const int current = m_carousel->currentIndex();
  if (current < 0) return;
  const QList<QWidget*> after = m_carousel->widgets().mid(current + 1);
  for (QWidget* page : after) removeAndDeleteLater(page);
}

void CarouselUiSchemeWidget::removeAndDeleteLater(QWidget* page) {
  // The page leaves the carousel at once but is deleted from the event loop, so code of the page
  // that is still running can return first.
  m_carousel->removeWidget(page);
  page->deleteLater();
}

void CarouselUiSchemeWidget::onProfileUpdated(const ProfileUpdatedEvent& event) {
  const qint64 oldRoomId = MainWidgetUiConfig::getFrom(event.oldConfigSections()).currentRoomId();
  const qint64 newRoomId = MainWidgetUiConfig::getFrom(event.newConfigSections()).currentRoomId();
  // The event also comes for other changes, such as a new width of the navigation pane; without
  // this check they would raise the window too.
  if (oldRoomId == newRoomId) return;
  if (newRoomId == -1) {
    // No room: back to the room list rather than a page for a room that does not exist.
    if (QWidget* pane = m_carousel->widgetAt(0)) m_carousel->setCurrentWidget(pane);
    return;
  }
  onShowRoomWidgetRequested(ShowRoomWidgetSpec(newRoomId));
}

}  // namespace ui_scheme_widget_impl

#include "app/ui_scheme_widget/impl/moc_CarouselUiSchemeWidget.cpp"
