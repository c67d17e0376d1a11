/*
 * Sets a room's tool bar above its tabs and keeps both in step with the carousel, the back button
 * and the network. Incoming messages pass through onNetworkMessage, which picks a handler by type:
 * a deleted message closes the discussion opened on it, a publisher's first frame makes a pane
 * with a tab, and the end of sharing drops that pane. The list m_remoteScreenPanes decides which
 * panes count as live, so a pane enters it when made and leaves it before its deletion is
 * scheduled. RoomTabWidget adds the undock buttons, the focus handling and the early placing of
 * hidden pages.
 */
#include "views/room_widget/impl/MainTabWidget.h"

#include <QPointer>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QVBoxLayout>

#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "protocol/ScreenVideoFrameEvent.h"
#include "protocol/TextMessageDeletedEvent.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/room_widget/impl/Texts.h"
#include "views/room_widget/impl/room_tool_bar/RoomToolBar.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "views/screen_sharer/RemoteScreenPane.h"
#include "widgets/dock_tab_widget/DockTabBar.h"
#include "widgets/mbutton/MButton.h"

namespace room_widget_impl {

RoomTabWidget::RoomTabWidget(QWidget* parent) : DockTabWidget(parent) {
  // Connected in the constructor, before a tab can be added, so that the first tab gets its undock
  // button too.
  connect(dockTabBar(), &DockTabBar::newTabInserted, this, [this](int index) { onNewTabInserted(index); });
  connect(this, &QTabWidget::currentChanged, this, [this] { followCurrentPageWithFocus(); });
  followCurrentPageWithFocus();
}

void RoomTabWidget::followCurrentPageWithFocus() {
  // Without a page (all of them undocked into windows of their own) the tab widget takes the
  // focus itself rather than through a bar hidden with no tab.
  setFocusProxy(currentWidget());
}

void RoomTabWidget::resizeEvent(QResizeEvent* event) {
  DockTabWidget::resizeEvent(event);
  // Once visible, the tab widget lays out its pages itself in the base class's handler.
  if (!isVisible()) placePagesWhileHidden();
}

void RoomTabWidget::placePagesWhileHidden() {
  // A hidden tab widget places its pages only in its show event, after the current page has been
  // shown and laid out at the old size: a room would lay out its history, editor and first message
  // widgets once for nothing. The rectangle is the one that show event gives.
  auto* pages = findChild<QStackedWidget*>(QStringLiteral("qt_tabwidget_stackedwidget"), Qt::FindDirectChildrenOnly);
  // The object name looked up is the one QTabWidget gives its internal stack. Should it not be
  // found, the pages are simply placed at the show event, at the cost of the extra layout.
  if (!pages) return;
  QStyleOptionTabWidgetFrame option;
  initStyleOption(&option);
  pages->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this));
}

void RoomTabWidget::onNewTabInserted(int index) {
  // The index is good only at this moment, because tabs can be moved and removed. The button and
  // its style therefore remember the page.
  QWidget* page = widget(index);
  auto* button = new MButton(Glyphs::undock(), dockTabBar());
  // The button is the style's parent, so each tab's style is deleted with its button.
  button->setStyle(new RoomTabUndockButtonStyle(this, page, button));
  button->setFixedSize(button->sizeHint());
  dockTabBar()->setTabButton(index, QTabBar::RightSide, button);
  QPointer<QWidget> guardedPage = page;
  connect(button, &MButton::clicked, this, [this, guardedPage] {
    // The guard turns null once the page is deleted, so a late click does not reach undockTab with
    // a dangling pointer.
    if (guardedPage) undockTab(guardedPage);
  });
}

RoomTabUndockButtonStyle::RoomTabUndockButtonStyle(DockTabWidget* tabWidget, QWidget* page, QObject* parent)
    : MButtonStyleLightSmall(parent), m_tabWidget(tabWidget), m_page(page) {
  // textColor depends on which tab is current, so a switch of tabs has to be announced as a change
  // of the style, or buttons would keep the colour of their former state.
  connect(tabWidget, &QTabWidget::currentChanged, this, &MButtonStyleBase::changed);
}

// Compares the pointers only; m_page is never dereferenced.
bool RoomTabUndockButtonStyle::isTabSelected() const { return m_tabWidget->currentWidget() == m_page; }

// The ordinary light colour would not suit the highlighted current tab, which takes the palette's
// highlighted-text colour instead. That colour is altered only under the mouse, with the pressed
// state passed along.
QColor RoomTabUndockButtonStyle::textColor(const MButton* button) const {
  if (!isTabSelected()) return MButtonStyleLight::textColor(button);
  const MPalette* palette = MPalette::instance(button);
  const QColor color = palette->qpalette().color(QPalette::HighlightedText);
  if (!button->underMouse()) return color;
  return palette->highlightClickable(color, true, true, button->isDown());
}

MainTabWidget::MainTabWidget(qint64 roomId, ViewContext* viewContext, RoomWidgetActions* actions, QWidget* parent)
    : QWidget(parent), m_roomId(roomId), m_viewContext(viewContext) {
  m_toolBar = new RoomToolBar(roomId, viewContext, actions, this);
  m_tabWidget = new RoomTabWidget(this);
  m_carousel = new TextMessengerCarousel(viewContext, roomId, this);
  m_tabWidget->addTab(m_carousel, m_carousel->roomMessenger()->windowTitle());
  m_tabWidget->setCurrentIndex(0);
  // The bar appears from the second tab on: the messenger alone shows none, and the first shared
  // screen brings it up.
  m_tabWidget->setTabBarAutoHide(true);
  m_tabWidget->setMovable(true);
  m_tabWidget->setDocumentMode(true);
  setFocusProxy(m_tabWidget);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_toolBar, 0, Qt::AlignTop);
  layout->addWidget(m_tabWidget);

  connect(m_carousel, &CarouselWidget::currentChanged, this, [this](int index) { onCurrentMessengerChanged(index); });
  connect(m_toolBar, &RoomToolBar::backButtonClicked, this, [this] { onBackButtonClick(); });
  connect(viewContext->network(), &Network::networkMessage, this,
          [this](const NetworkMessage& message) { onNetworkMessage(message); });
}

MainTabWidget::~MainTabWidget() = default;

// Page 0 is the room's own messenger; a higher index is a discussion opened from it.
void MainTabWidget::onCurrentMessengerChanged(int index) { m_toolBar->setTunedForDiscussion(index > 0); }

// Goes back one level per click. From page 2 of the messenger carousel it slides towards page 1;
// on page 0 the nearest carousel around this widget slides instead, leaving the room's page. With
// no such carousel the click has no effect.
void MainTabWidget::onBackButtonClick() {
  if (m_carousel->currentIndex() > 0) {
    m_carousel->slideBackward();
    return;
  }
  for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (auto* carousel = qobject_cast<CarouselWidget*>(ancestor)) {
      carousel->slideBackward();
      return;
    }
  }
}

// The casts are unchecked, so each case must name exactly the class that belongs to its type
// value. Other types are ignored.
void MainTabWidget::onNetworkMessage(const NetworkMessage& networkMessage) {
  switch (networkMessage.type().value()) {
    case NetworkMessageType::TextMessageDeletedEvent:
      handle(static_cast<const TextMessageDeletedEvent&>(networkMessage));
      break;
    case NetworkMessageType::ScreenVideoFrameEvent:
      handle(static_cast<const ScreenVideoFrameEvent&>(networkMessage));
      break;
    case NetworkMessageType::ScreenSharingFinishedEvent:
      handle(static_cast<const ScreenSharingFinishedEvent&>(networkMessage));
      break;
    default:
      break;
  }
}

void MainTabWidget::handle(const TextMessageDeletedEvent& event) {
  TextMessenger* current = m_carousel->currentMessenger();
  // Only the messenger on screen is compared. No room check is needed, since the match is on the
  // id of the message the discussion hangs on.
  if (current && current->parentTextMessageId() == event.textMessageId()) m_carousel->slideBackward();
}

void MainTabWidget::handle(const ScreenVideoFrameEvent& event) {
  // The signal comes from the network object shared through the view context, so events of other
  // rooms arrive here too.
  if (event.roomId() != m_roomId) return;
  handleRemoteScreenPaneFirstNetworkMessageIfNotCreated(event.screenPublisherUserId(), event);
}

void MainTabWidget::handle(const ScreenSharingFinishedEvent& event) {
  if (event.roomId() != m_roomId) return;
  // Finds nothing if the pane has already timed out or was never made; the event is then ignored.
  if (RemoteScreenPane* pane = findRemoteScreenPaneForUser(event.screenPublisherUserId())) dropRemoteScreenPane(pane);
}

bool MainTabWidget::isRoomMember(qint64 userId) const {
  const Engine* engine = m_viewContext->model()->engine();
  return !engine->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(userId, m_roomId).isNull();
}

RemoteScreenPane* MainTabWidget::findRemoteScreenPaneForUser(qint64 userId) const {
  for (RemoteScreenPane* pane : m_remoteScreenPanes) {
    if (pane->screenPublisherUserId() == userId) return pane;
  }
  return nullptr;
}

void MainTabWidget::handleRemoteScreenPaneFirstNetworkMessageIfNotCreated(qint64 userId,
                                                                          const NetworkMessage& message) {
  if (findRemoteScreenPaneForUser(userId)) return;
  // The ids come from the network: only a member of the room gets a tab for a shared screen. Asked
  // only before a tab is made, not on each of the frames that follow many times a second.
  if (!isRoomMember(userId)) return;
  // This frame arrived before the pane existed, so it is handed over here; otherwise the pane
  // would start without it.
  if (RemoteScreenPane* pane = createRemoteScreenPaneForUser(userId)) pane->onNetworkMessage(message);
}

RemoteScreenPane* MainTabWidget::createRemoteScreenPaneForUser(qint64 userId) {
  const auto& factory = RoomWidgetSlots::instance().remoteScreenPane;
  RemoteScreenPane* pane = factory ? factory(m_roomId, userId, m_viewContext, this) : nullptr;
  if (!pane) return nullptr;
  connect(pane, &RemoteScreenPane::timeout, this, [this](RemoteScreenPane* timedOut) { onRemoteScreenPaneTimeout(timedOut); });
  // An undocked pane sits in a window of its own and is no longer a descendant, so Qt's ownership
  // alone would leave it behind when the room's view goes.
  connect(this, &QObject::destroyed, pane, &QObject::deleteLater);
  m_remoteScreenPanes.append(pane);
  const User user = m_viewContext->model()->engine()->userEngine()->findUserByUserId(userId);
  // Set before addTab, which reads the tab's text from the window title.
  pane->setWindowTitle(user.displayName() + texts::possessiveScreen());
  pane->show();
  // Brings the new screen to the front; the resulting currentChanged also moves the focus proxy to
  // it.
  m_tabWidget->setCurrentIndex(m_tabWidget->addTab(pane, pane->windowTitle()));
  return pane;
}

void MainTabWidget::onRemoteScreenPaneTimeout(RemoteScreenPane* remoteScreenPane) {
  // A dropped pane lives on until the event loop deletes it and may still report a timeout. Being
  // out of the list, it is not dropped twice.
  if (m_remoteScreenPanes.contains(remoteScreenPane)) dropRemoteScreenPane(remoteScreenPane);
}

void MainTabWidget::dropRemoteScreenPane(RemoteScreenPane* pane) {
  // Leaves the list at once, so a later frame from the same publisher makes a new pane. Deletion
  // is deferred because the call can come from the pane's own timeout signal; the tab goes when
  // the page is destroyed.
  m_remoteScreenPanes.removeOne(pane);
  pane->hide();
  pane->deleteLater();
}

}  // namespace room_widget_impl

#include "views/room_widget/impl/moc_MainTabWidget.cpp"
