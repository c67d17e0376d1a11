/*
 * Passes the content's size hints and window title on to the area, so that a layout or window
 * around the area can treat it like the content itself. setWidget() and takeWidget() both go
 * through releaseTitle() first, which keeps at most one title connection, the one to the current
 * content. The two scroller setters read, change and write back the properties of the viewport's
 * QScroller.
 */
#include "widgets/mscroll_area/MScrollArea.h"

#include <QEvent>
#include <QScroller>

#include "widgets/common/MScrollBar.h"

namespace {

// The metric is stored as a QVariant that must hold the enum type itself, hence fromValue() and
// not a plain bool or int.
QVariant overshootPolicy(bool enabled) {
  static const QVariant alwaysOn = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn);
  static const QVariant alwaysOff = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
  return enabled ? alwaysOn : alwaysOff;
}

}  // namespace

MScrollArea::MScrollArea(QWidget* widget, QWidget* parent) : QScrollArea(parent) {
  setWidget(widget);
  setFrameStyle(QFrame::NoFrame);
  setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
  setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
  setWidgetResizable(true);
}

MScrollArea::~MScrollArea() = default;

// Must run while the old content is still set, since it finds it through widget(). Without content
// it leaves the title alone.
void MScrollArea::releaseTitle() {
  if (QWidget* current = QScrollArea::widget()) {
    disconnect(current, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    setWindowTitle(QString());
  }
}

QWidget* MScrollArea::takeWidget() {
  releaseTitle();
  return QScrollArea::takeWidget();
}

void MScrollArea::setWidget(QWidget* widget) {
  releaseTitle();
  // The base class deletes the previous content here, so its connection has to be gone by now.
  QScrollArea::setWidget(widget);
  if (widget) {
    connect(widget, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    // The signal reports only later changes, so the present title is copied once.
    setWindowTitle(widget->windowTitle());
  }
}

void MScrollArea::setOvershootPolicy(bool vertical, bool horizontal) {
  QScroller* scroller = QScroller::scroller(viewport());
  // This is a copy; changes to it count only once it is handed back with setScrollerProperties().
  QScrollerProperties properties = scroller->scrollerProperties();
  properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, overshootPolicy(vertical));
  properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, overshootPolicy(horizontal));
  scroller->setScrollerProperties(properties);
}

// Static and given the area, so it also works for a plain QScrollArea.
void MScrollArea::setScrollMetric(QScrollArea* area, QScrollerProperties::ScrollMetric metric, const QVariant& value) {
  QScroller* scroller = QScroller::scroller(area->viewport());
  QScrollerProperties properties = scroller->scrollerProperties();
  properties.setScrollMetric(metric, value);
  scroller->setScrollerProperties(properties);
}

QSize MScrollArea::sizeHint() const {
  if (const QWidget* content = widget()) return content->sizeHint();
  return QScrollArea::sizeHint();
}

QSize MScrollArea::minimumSizeHint() const {
  if (const QWidget* content = widget()) return content->minimumSizeHint();
  // An invalid size tells the layout that there is no minimum.
  return QSize(-1, -1);
}

int MScrollArea::heightForWidth(int width) const {
  if (const QWidget* content = widget()) return content->heightForWidth(width);
  return QScrollArea::heightForWidth(width);
}

bool MScrollArea::hasHeightForWidth() const {
  if (const QWidget* content = widget()) return content->hasHeightForWidth();
  return QScrollArea::hasHeightForWidth();
}

// The content's parent is the viewport, so its layout requests arrive there and not at the area
// itself.
bool MScrollArea::viewportEvent(QEvent* event) {
  // A change of the content's hints reaches the layout around the area.
  if (event->type() == QEvent::LayoutRequest) updateGeometry();
  // The base class still has to see the event to fit the content into the viewport.
  return QScrollArea::viewportEvent(event);
}

#include "widgets/mscroll_area/moc_MScrollArea.cpp"
