/*
 * Creates the picture, the name and the buttons once and afterwards only arranges them anew. Each
 * resize builds the one-row layout and replaces it with the two-row one if the row needs more
 * width than the bar has. The unread counter and the intercom button come from factories in
 * RoomWidgetSlots, the screen sharing and side bar buttons from the actions, so these four may be
 * absent. The height is fixed, so both arrangements have to fit into the same strip.
 */
#include "views/room_widget/impl/room_tool_bar/RoomToolBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "model/Model.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/ToggleRoomSidebarAction.h"
#include "views/room_widget/impl/room_tool_bar/RoomNameLabel.h"
#include "views/room_widget/impl/room_tool_bar/RoomPictureWidget.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace room_widget_impl {

RoomToolBar::RoomToolBar(qint64 roomId, ViewContext* viewContext, RoomWidgetActions* actions, QWidget* parent)
    : QWidget(parent), m_roomId(roomId), m_viewContext(viewContext) {
  const DpiInfo dpiInfo(this);
  const int height = dpiInfo.dipToLogicalY(60);
  m_backButton = new MButton(Glyphs::arrowLeft(), this);
  m_roomPicture = new RoomPictureWidget(roomId, viewContext, this);
  m_roomNameLabel = new RoomNameLabel(roomId, viewContext->model(), this);
  const RoomWidgetSlots& widgetSlots = RoomWidgetSlots::instance();
  if (widgetSlots.unreadCounter) m_unreadCounter = widgetSlots.unreadCounter(roomId, viewContext, dpiInfo.dipToLogicalY(20), this);
  if (widgetSlots.intercomButton) m_intercomButton = widgetSlots.intercomButton(roomId, viewContext, parent, this);
  if (actions && actions->shareScreenAction()) m_shareScreenButton = new MButton(actions->shareScreenAction(), this);
  if (actions) m_sidebarButton = new MButton(actions->toggleRoomSidebarAction(), this);

  m_roomNameLabel->setFixedHeight(m_roomNameLabel->sizeHint().height());
  connect(m_backButton, &MButton::clicked, this, &RoomToolBar::backButtonClicked);
  setFixedHeight(height);
  m_roomPicture->setFixedSize(height, height);
  // findChildren goes through all descendants, so an MButton inside a widget made by a factory
  // gets the round style too. The back button is also among them, which is why its own style has
  // to be set after this loop.
  for (MButton* button : findChildren<MButton*>()) button->setStyle(MButtonStyleRound::global());
  m_backButton->setStyle(MButtonStyleLightLarge::global());
  m_roomNameLabel->setDiscussionDisplayMode(false);
  m_backButton->setVisible(isInsideCarousel());
  relayout1();
}

RoomToolBar::~RoomToolBar() = default;

// Looks at the ancestors as they are at the moment of the call. Moving the bar into or out of a
// carousel does not update the back button until setTunedForDiscussion is called.
bool RoomToolBar::isInsideCarousel() const {
  for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (qobject_cast<CarouselWidget*>(ancestor)) return true;
  }
  return false;
}

// The back button has two independent reasons to show, so the end of a discussion does not hide it
// inside a carousel.
void RoomToolBar::setTunedForDiscussion(bool on) {
  m_roomNameLabel->setDiscussionDisplayMode(on);
  m_backButton->setVisible(on || isInsideCarousel());
}

// Skips null, so the layouts can name the optional widgets without checking for them.
void RoomToolBar::addVCentred(QBoxLayout* layout, QWidget* widget) {
  if (widget) layout->addWidget(widget, 0, Qt::AlignVCenter);
}

void RoomToolBar::relayout1() {
  // Qt does not let a widget take a second layout while it has one, so the old one goes first. The
  // widgets are children of the bar and not of the layout, so they survive this.
  delete layout();
  const DpiInfo dpiInfo(this);
  auto* row = new QHBoxLayout(this);
  // The row must not set the bar's minimum width: the bar breaks into two rows instead.
  row->setSizeConstraint(QLayout::SetNoConstraint);
  row->setContentsMargins(0, 0, dpiInfo.dipToLogicalX(6), 0);
  row->setSpacing(dpiInfo.dipToLogicalX(8));
  addVCentred(row, m_backButton);
  addVCentred(row, m_roomPicture);
  addVCentred(row, m_roomNameLabel);
  row->addStretch();
  addVCentred(row, m_unreadCounter);
  addVCentred(row, m_intercomButton);
  addVCentred(row, m_shareScreenButton);
  addVCentred(row, m_sidebarButton);
  m_isTwoRows = false;
}

// The column and the button row are nested in the outer row and are deleted together with it at
// the next relayout.
void RoomToolBar::relayout2() {
  delete layout();
  const DpiInfo dpiInfo(this);
  auto* row = new QHBoxLayout(this);
  // The row must not set the bar's minimum width: the bar breaks into two rows instead.
  row->setSizeConstraint(QLayout::SetNoConstraint);
  row->setContentsMargins(0, 0, dpiInfo.dipToLogicalX(6), 0);
  row->setSpacing(dpiInfo.dipToLogicalX(8));
  addVCentred(row, m_backButton);
  addVCentred(row, m_roomPicture);
  auto* column = new QVBoxLayout();
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  row->addLayout(column);
  row->setAlignment(column, Qt::AlignVCenter);
  auto* buttons = new QHBoxLayout();
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(dpiInfo.dipToLogicalX(8));
  buttons->addStretch();
  addVCentred(buttons, m_unreadCounter);
  addVCentred(buttons, m_intercomButton);
  addVCentred(buttons, m_shareScreenButton);
  addVCentred(buttons, m_sidebarButton);
  column->addLayout(buttons);
  column->addWidget(m_roomNameLabel);
  m_isTwoRows = true;
}

void RoomToolBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout1();
  // The size hint must be read while the one-row layout is in place; measured in two rows, the bar
  // could not tell when one row fits again. With a one-row hint of 420, a width of 400 gives two
  // rows and 420 gives one.
  if (width() < sizeHint().width()) relayout2();
}

void RoomToolBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const MPalette* palette = MPalette::instance(this);
  painter.fillRect(rect(), palette->bg(2));
  PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), Qt::BottomEdge, &painter);
}

}  // namespace room_widget_impl

#include "views/room_widget/impl/room_tool_bar/moc_RoomToolBar.cpp"
