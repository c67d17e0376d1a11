/*
 * Lists the screen's viewers as rows under a search field and turns a click on a row into a grant
 * of remote control. Rows are pile items that hold a viewer's id but not the name or picture;
 * those are fetched from the control's needs when a row's widget is made or the host reports a
 * change. Typing hides rows rather than removing them, so clearing the field brings them back. A
 * click runs from the row widget's activated signal to onViewerActivated, which tells the control
 * and closes the menu.
 */
#include "views/screen_sharing_gui/impl/RemoteControlContextMenu.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "views/screen_sharing_gui/ScreenSharingControlNeeds.h"
#include "views/screen_sharing_gui/impl/ScreenSharingControlImpl.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MLineEdit.h"

namespace screen_sharing_gui_impl {

namespace {
constexpr int kViewerRowHeightInDip = 40;
constexpr int kViewerRowLeftInDip = 9;
constexpr int kViewerRowRightInDip = 14;
}  // namespace

RemoteControlContextMenu::RemoteControlContextMenu(ScreenSharingControlImpl* control) : ContextMenuBase(control) {
  m_searchField = new MLineEdit(this);
  m_searchField->setPlaceholderText(TrCommon::search());
  QMargins margins = viewportMargins();
  // The rows start below the search field: the top margin is 14 dip plus the field's height, and
  // the field itself sits 8 dip from the top, which leaves 6 dip between field and rows.
  margins.setTop(DpiInfo(this).dipToLogicalY(14) + m_searchField->sizeHint().height());
  setViewportMargins(margins);
  connect(m_searchField, &QLineEdit::textChanged, this, &RemoteControlContextMenu::filterViewers);
  connect(needs(), &ScreenSharingControlNeeds::screenViewerUserChanged, this, &RemoteControlContextMenu::onViewerChanged);

  QList<ScreenViewerUser> viewers = needs()->screenViewerUsers();
  // Sorted by name without regard to case, and viewers of equal name keep the host's order. The
  // sort happens once; viewers who join later go to the end.
  std::stable_sort(viewers.begin(), viewers.end(), [](const ScreenViewerUser& a, const ScreenViewerUser& b) {
    return QString::compare(a.displayName, b.displayName, Qt::CaseInsensitive) < 0;
  });
  QList<PileWidgetItem*> items;
  for (const ScreenViewerUser& viewer : viewers) {
    items.append(new RemoteControlViewerItem(viewer.userId, this));
  }
  appendItems(items);
}

// The unchecked cast holds as long as RemoteControlViewerItem is the sole item type put into this
// menu; filterViewers relies on the same.
RemoteControlViewerItem* RemoteControlContextMenu::viewerItem(qint64 viewerId) const {
  for (PileWidgetItem* item : items()) {
    auto* viewerItem = static_cast<RemoteControlViewerItem*>(item);
    if (viewerItem->viewerId() == viewerId) {
      return viewerItem;
    }
  }
  return nullptr;
}

bool RemoteControlContextMenu::event(QEvent* event) {
  if (event->type() == QEvent::Resize) {
    const DpiInfo dpi(this);
    const int left = dpi.dipToLogicalX(kViewerRowLeftInDip);
    m_searchField->setGeometry(left, dpi.dipToLogicalY(8), qMax(0, width() - left - dpi.dipToLogicalX(kViewerRowRightInDip)),
                               m_searchField->sizeHint().height());
  }
  return ContextMenuBase::event(event);
}

// An empty text matches every name, so it shows all viewers the host still knows. An id the host
// does not know comes back with userId -1 and its row is hidden.
void RemoteControlContextMenu::filterViewers(const QString& text) {
  for (PileWidgetItem* item : items()) {
    auto* viewerItem = static_cast<RemoteControlViewerItem*>(item);
    const ScreenViewerUser viewer = needs()->screenViewerUser(viewerItem->viewerId());
    viewerItem->setVisible(viewer.userId != -1 && viewer.displayName.contains(text, Qt::CaseInsensitive));
  }
}

void RemoteControlContextMenu::onViewerChanged(qint64 viewerId) {
  const ScreenViewerUser viewer = needs()->screenViewerUser(viewerId);
  RemoteControlViewerItem* item = viewerItem(viewerId);
  if (viewer.userId == -1) {
    // A deleted user.
    if (item) {
      removeItem(item);
    }
    return;
  }
  // A listed row may have no widget, because it has not entered the viewport or is filtered away;
  // it then reads fresh data in onViewportEnter.
  if (item) {
    if (auto* widget = static_cast<RemoteControlViewerItemWidget*>(item->widget())) {
      widget->refresh(viewer);
    }
  } else {
    appendItem(new RemoteControlViewerItem(viewerId, this));
  }
  // A changed name may now match or miss the filter, and a new row starts out visible.
  if (!m_searchField->text().isEmpty()) {
    filterViewers(m_searchField->text());
  }
}

void RemoteControlContextMenu::onViewerActivated(qint64 viewerId) {
  m_control->setRemoteControlEnabledForViewer(viewerId);
  close();
}

RemoteControlViewerItem::RemoteControlViewerItem(qint64 viewerId, RemoteControlContextMenu* menu)
    : PileWidgetItem(menu), m_viewerId(viewerId), m_menu(menu) {}

int RemoteControlViewerItem::heightForWidth(int) const {
  return m_isVisible ? DpiInfo(pileWidget()).dipToLogicalY(kViewerRowHeightInDip) : 0;
}

// Hiding deletes the row's widget and makes heightForWidth return 0; showing needs a new layout so
// that onViewportEnter can create the widget again. m_isVisible changes first because both of
// those methods read it.
void RemoteControlViewerItem::setVisible(bool visible) {
  if (visible == m_isVisible) {
    return;
  }
  m_isVisible = visible;
  if (!visible) {
    delete m_widget.data();
  }
  pileWidget()->viewport()->update();
  // The pile's own request: it drops a plain layout request when no row widget measures
  // differently, and a hidden row has no widget left to measure.
  pileWidget()->requestItemsLayout();
}

void RemoteControlViewerItem::onViewportEnter() {
  if (!m_isVisible || m_widget) {
    return;
  }
  const ScreenViewerUser viewer = m_menu->needs()->screenViewerUser(m_viewerId);
  // The row's own id: a viewer the host no longer knows must not turn a click into a withdrawal.
  auto* widget = new RemoteControlViewerItemWidget(m_viewerId, viewer, pileWidget()->viewport());
  QObject::connect(widget, &RemoteControlViewerItemWidget::activated, m_menu, &RemoteControlContextMenu::onViewerActivated);
  m_widget = widget;
}

ViewerPictureView::ViewerPictureView(QWidget* parent) : QWidget(parent) {}

void ViewerPictureView::setImage(const QImage& image) {
  const auto logicalSize = [](const QImage& picture) {
    const double ratio = picture.devicePixelRatio();
    return QSize(int(std::round(picture.width() / ratio)), int(std::round(picture.height() / ratio)));
  };
  const QSize previous = logicalSize(m_image);
  m_image = image;
  if (logicalSize(image) != previous) {
    updateGeometry();
  }
  update();
}

QSize ViewerPictureView::sizeHint() const {
  return DpiInfo(this).dipToLogicalSize(32, 32);
}

QSize ViewerPictureView::minimumSizeHint() const {
  return sizeHint();
}

// The picture is fitted into the view with its proportions kept and centred: 64 x 48 in a 32 x 32
// view becomes 32 x 24, drawn 4 pixels from the top.
void ViewerPictureView::paintEvent(QPaintEvent*) {
  if (m_image.isNull()) {
    return;
  }
  const QSize scaled = m_image.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, m_image);
}

// The picture keeps its fixed size and the label takes the remaining width, eliding a long name.
RemoteControlViewerItemWidget::RemoteControlViewerItemWidget(qint64 viewerId, const ScreenViewerUser& viewer, QWidget* parent)
    : QWidget(parent), m_viewerId(viewerId) {
  m_pictureView = new ViewerPictureView(this);
  m_pictureView->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_nameLabel = new MLabel(this);
  m_nameLabel->setTextElidingEnabled(true);
  const DpiInfo dpi(this);
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(dpi.dipToLogicalX(kViewerRowLeftInDip), 0, dpi.dipToLogicalX(kViewerRowRightInDip), 0);
  box->setSpacing(dpi.dipToLogicalX(5));
  box->addWidget(m_pictureView, 0, Qt::AlignVCenter);
  box->addWidget(m_nameLabel, 1, Qt::AlignVCenter);
  refresh(viewer);
  auto* watcher = new MouseClickWatcher(this);
  watcher->setAnimationEnabled(true);
  connect(watcher, &MouseClickWatcher::leftButtonClicked, this, &RemoteControlViewerItemWidget::onClicked);
}

void RemoteControlViewerItemWidget::refresh(const ScreenViewerUser& viewer) {
  m_nameLabel->setText(viewer.displayName);
  m_pictureView->setImage(viewer.picture);
}

void RemoteControlViewerItemWidget::onClicked() {
  emit activated(m_viewerId);
}

}  // namespace screen_sharing_gui_impl

#include "views/screen_sharing_gui/impl/moc_RemoteControlContextMenu.cpp"
