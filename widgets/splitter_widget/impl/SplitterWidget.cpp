/*
 * Lays out two panes that meet at a position derived from one stored number, the main pane's
 * preferred extent, with a thin seam over the meeting point. Setters, resizes and pane changes run
 * through adjustWidgetsGeometry(), which takes the position from boundaryPosition(). A drag runs
 * the other way: the seam emits the distance still to go, and onBoundaryShiftRequested() makes it
 * a new preferred extent and lays out again. The seam exists only while both panes are set.
 */
#include "widgets/splitter_widget/SplitterWidget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "look/DpiInfo.h"

SplitterWidget::SplitterWidget(QWidget* parent) : QWidget(parent) {
  const DpiInfo dpiInfo(this);
  m_boundaryFirstOverlap = dpiInfo.dipToLogicalX(8);
  m_boundarySecondOverlap = dpiInfo.dipToLogicalX(8);
  m_minFirstExtent = dpiInfo.dipToLogicalX(32);
  m_minSecondExtent = dpiInfo.dipToLogicalX(32);
}

SplitterWidget::~SplitterWidget() {
  // The panes go before the base destructor, so that their destruction reaches no half-destroyed splitter.
  for (QWidget* pane : {m_firstWidget, m_secondWidget}) {
    if (pane) disconnect(pane, nullptr, this, nullptr);
  }
  delete m_firstWidget;
  m_firstWidget = nullptr;
  delete m_secondWidget;
  m_secondWidget = nullptr;
  delete m_boundaryWidget;
  m_boundaryWidget = nullptr;
}

void SplitterWidget::setOrientation(Qt::Orientation orientation) {
  m_orientation = orientation;
  adjustWidgetsGeometry();
}

void SplitterWidget::setFirstWidgetTheMain(bool isFirstMain) {
  m_isFirstMain = isFirstMain;
  adjustWidgetsGeometry();
}

void SplitterWidget::setMinFirstWidgetExtent(int extent) {
  m_minFirstExtent = extent;
  adjustWidgetsGeometry();
}

void SplitterWidget::setMinSecondWidgetExtent(int extent) {
  m_minSecondExtent = extent;
  adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryFirstWidgetOverlap(int overlap) {
  m_boundaryFirstOverlap = overlap;
  adjustWidgetsGeometry();
}

void SplitterWidget::setBoundarySecondWidgetOverlap(int overlap) {
  m_boundarySecondOverlap = overlap;
  adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryFirstWidgetOverlapInDip(double overlap) {
  setBoundaryFirstWidgetOverlap(int(DpiInfo(this).dipToLogicalX(overlap)));
}

void SplitterWidget::setBoundarySecondWidgetOverlapInDip(double overlap) {
  setBoundarySecondWidgetOverlap(int(DpiInfo(this).dipToLogicalX(overlap)));
}

void SplitterWidget::setPreferredMainWidgetExtent(int extent) {
  m_preferredMainExtent = extent;
  adjustWidgetsGeometry();
  emit boundaryMoved();
}

void SplitterWidget::setFirstWidget(QWidget* widget) {
  m_firstWidget = widget;
  onWidgetSet(widget);
}

void SplitterWidget::setSecondWidget(QWidget* widget) {
  m_secondWidget = widget;
  onWidgetSet(widget);
}

void SplitterWidget::onWidgetSet(QWidget* widget) {
  if (widget) {
    widget->setParent(this);
    // setParent() hides the widget, so it has to be shown again.
    widget->show();
    // Unique, so that setting the same pane again does not connect it twice.
    connect(widget, &QObject::destroyed, this, &SplitterWidget::onWidgetDestroyed, Qt::UniqueConnection);
  }
  updateBaseBoundaryWidgetIfRequired();
  adjustWidgetsGeometry();
}

QWidget* SplitterWidget::takeFirstWidget(QWidget* newParent) {
  QWidget* pane = m_firstWidget;
  if (!pane) return nullptr;
  // Cleared first, so that releasePane() drops the seam and gives the whole area to the remaining
  // pane.
  m_firstWidget = nullptr;
  releasePane(pane, newParent);
  return pane;
}

QWidget* SplitterWidget::takeSecondWidget(QWidget* newParent) {
  QWidget* pane = m_secondWidget;
  if (!pane) return nullptr;
  m_secondWidget = nullptr;
  releasePane(pane, newParent);
  return pane;
}

void SplitterWidget::releasePane(QWidget* pane, QWidget* newParent) {
  // The pane's later destruction is its new owner's business and must not trigger a layout here.
  disconnect(pane, &QObject::destroyed, this, &SplitterWidget::onWidgetDestroyed);
  pane->setParent(newParent);
  updateBaseBoundaryWidgetIfRequired();
  adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryWidget(SplitterBoundaryBaseWidget* boundary) {
  // The current seam given again has to stop here, or it would be scheduled for deletion and then
  // used.
  if (!m_firstWidget || !m_secondWidget || !boundary || boundary == m_boundaryWidget) return;
  dropBoundaryWidget();
  m_boundaryWidget = boundary;
  boundary->setParent(this);
  connect(boundary, &SplitterBoundaryBaseWidget::boundaryShiftRequested, this,
          &SplitterWidget::onBoundaryShiftRequested);
  boundary->show();
  boundary->raise();
  adjustWidgetsGeometry();
}

void SplitterWidget::dropBoundaryWidget() {
  if (!m_boundaryWidget) return;
  m_boundaryWidget->hide();
  // Deferred, as the seam may be in the middle of its own mouse event when a receiver of its
  // signal replaces it.
  m_boundaryWidget->deleteLater();
  m_boundaryWidget = nullptr;
}

void SplitterWidget::updateBaseBoundaryWidgetIfRequired() {
  if (!m_firstWidget || !m_secondWidget) {
    dropBoundaryWidget();
  } else if (!m_boundaryWidget) {
    setBoundaryWidget(new SplitterBoundaryBaseWidget(this));
  } else {
    // A pane set again after the seam was made would otherwise cover it.
    m_boundaryWidget->raise();
  }
}

int SplitterWidget::extent() const { return m_orientation == Qt::Horizontal ? width() : height(); }

// Computed in 64 bits, because the preferred extent is unclamped and may be near the limits of
// int. The first pane's minimum is applied last and wins when space is short: with a total of 50,
// both minimums 32 and a first pane preferring 40, the position goes from 40 to 18 and then to 32.
int SplitterWidget::boundaryPosition() const {
  const qint64 total = extent();
  if (m_preferredMainExtent == NoPreferredExtent) return int(total / 2);
  // With the second pane as the main one, a total of 500 and a preference of 120 put the seam at
  // 380.
  qint64 position = m_isFirstMain ? qint64(m_preferredMainExtent) : total - m_preferredMainExtent;
  position = std::min(position, total - m_minSecondExtent);
  position = std::max(position, qint64(m_minFirstExtent));
  return int(position);
}

void SplitterWidget::adjustWidgetsGeometry() {
  const int w = width();
  const int h = height();
  const int position = boundaryPosition();
  const bool horizontal = m_orientation == Qt::Horizontal;
  if (m_firstWidget && m_secondWidget) {
    m_firstWidget->setGeometry(horizontal ? QRect(0, 0, position, h) : QRect(0, 0, w, position));
    // The corners are inclusive, hence the -1: at position 100 and width 300, the first pane
    // covers x 0 to 99 and the second 100 to 299.
    m_secondWidget->setGeometry(horizontal ? QRect(QPoint(position, 0), QPoint(w - 1, h - 1))
                                           : QRect(QPoint(0, position), QPoint(w - 1, h - 1)));
  } else if (QWidget* pane = m_firstWidget ? m_firstWidget : m_secondWidget) {
    // A lone pane fills the splitter; the preferred extent is kept for the time when there are two
    // again.
    pane->setGeometry(0, 0, w, h);
  }
  if (m_boundaryWidget) {
    // At position 100 with overlaps of 8 and 8, the seam covers 92 to 107, 16 pixels.
    const int from = position - m_boundaryFirstOverlap;
    const int to = position + m_boundarySecondOverlap - 1;
    m_boundaryWidget->setGeometry(horizontal ? QRect(QPoint(from, 0), QPoint(to, h - 1))
                                             : QRect(QPoint(0, from), QPoint(w - 1, to)));
  }
}

void SplitterWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  adjustWidgetsGeometry();
}

void SplitterWidget::onBoundaryShiftRequested(QPoint delta) {
  const int shift = m_orientation == Qt::Horizontal ? delta.x() : delta.y();
  const int position = boundaryPosition();
  // Counted from the position on display, not from the stored extent, which may lie beyond the
  // limits. With the second pane as the main one, a total of 500, position 380 and shift -20 store
  // 140.
  m_preferredMainExtent = m_isFirstMain ? position + shift : extent() - (position + shift);
  adjustWidgetsGeometry();
  emit boundaryMoved();
}

// By the time destroyed() is emitted the object is no longer a QWidget, so the pointer is only
// compared, and cleared before the layout could touch it.
void SplitterWidget::onWidgetDestroyed(QObject* widget) {
  if (widget == m_firstWidget) m_firstWidget = nullptr;
  if (widget == m_secondWidget) m_secondWidget = nullptr;
  updateBaseBoundaryWidgetIfRequired();
  adjustWidgetsGeometry();
}

SplitterBoundaryBaseWidget::SplitterBoundaryBaseWidget(SplitterWidget* splitter)
    : QWidget(splitter), m_splitter(splitter) {
  setCursor(splitter && splitter->orientation() == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
  setAttribute(Qt::WA_MouseTracking);
}

SplitterBoundaryBaseWidget::~SplitterBoundaryBaseWidget() = default;

void SplitterBoundaryBaseWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  m_pressPosition = mapFromGlobal(QCursor::pos());
  if (m_splitter) emit m_splitter->boundaryDraggingStarted();
  update();
}

void SplitterBoundaryBaseWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  // Mouse tracking also delivers moves without a button down, and these must not shift the seam.
  if (m_pressPosition.isNull()) return;
  // The seam itself moves with each request, so the difference is what remains: pressed at x 5
  // with the mouse now at 12, it asks for 7; once moved by 7, it finds the mouse at 5 again and
  // asks for 0.
  emit boundaryShiftRequested(mapFromGlobal(QCursor::pos()) - m_pressPosition);
}

void SplitterBoundaryBaseWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  m_pressPosition = QPoint();
  if (m_splitter) emit m_splitter->boundaryDraggingFinished();
  update();
}

void SplitterBoundaryBaseWidget::paintEvent(QPaintEvent*) {
  // Nothing is drawn outside a drag; press and release call update() to bring the faint shade and
  // take it away.
  if (m_pressPosition.isNull()) return;
  QPainter painter(this);
  painter.setOpacity(0.1);
  painter.fillRect(rect(), QColor(0, 0, 0));
}

#include "widgets/splitter_widget/moc_SplitterWidget.cpp"
