/*
 * Builds the meetings view from one model and the widgets that share it, and places them by hand
 * in layoutWidgets(). Resizes, layout requests, screen changes and new periods all lead there, and
 * it returns early when neither size nor resolution differs from the last pass. The scroll bars
 * drive the header and the time line through their offsets, while wheel turns over the time line
 * are passed on to the scroll area. An invalid period hides everything but the tool bar.
 */
#include "views/meetings_view/impl/MeetingsViewImpl.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

#include "config/ApplicationConfig.h"
#include "views/meetings_view/impl/MeetingsTexts.h"
#include "views/meetings_view/impl/MeetingsToolBar.h"
#include "views/meetings_view/impl/MeetingsViewConfig.h"
#include "views/meetings_view/impl/MeetingsViewModel.h"
#include "views/meetings_view/impl/ScheduleLayoutWidgets.h"
#include "views/meetings_view/impl/ScheduleRulers.h"

MeetingsView* MeetingsView::createImpl(ViewContext* context, QWidget* parent) {
  return meetings_view_impl::MeetingsViewImpl::createInstance(context, parent);
}

QString MeetingsView::captionText() { return meetings_view_impl::MeetingsViewImpl::captionText(); }

namespace meetings_view_impl {

namespace {
constexpr int kViewWidthInDip = 800;
constexpr int kViewHeightInDip = 600;
}  // namespace

MeetingsViewImpl* MeetingsViewImpl::createInstance(ViewContext* context, QWidget* parent) {
  // To the configuration that the view context's profile belongs to, the application's one.
  ApplicationConfig::global()->registerProfileConfigSection(MeetingsViewConfig());
  // Built after the section is registered, since the model's filter takes its selection from the
  // profile.
  return new MeetingsViewImpl(context, parent);
}

QString MeetingsViewImpl::captionText() { return Msg::meetings(); }

MeetingsViewImpl::MeetingsViewImpl(ViewContext* context, QWidget* parent)
    : MeetingsView(parent),
      m_model(new MeetingsViewModel(context, this)),
      m_toolBar(new MeetingsToolBar(m_model, this)),
      m_header(new ScheduleHeader(m_model, this)),
      m_timeLine(new ScheduleTimeLine(m_model, this)),
      m_grid(new ScheduleGridWidget(m_model, nullptr)),
      m_scrollArea(new ScheduleScrollArea(m_model, m_grid, this)),
      m_dpiInfo(this) {
  setWindowTitle(captionText());
  m_scrollArea->setWidgetResizable(false);
  m_scrollArea->setOvershootPolicy(false, false);
  m_timeLine->installEventFilter(this);
  connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, m_timeLine, &ScheduleTimeLine::setOffset);
  connect(m_scrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, m_header, &ScheduleHeader::setOffset);
  connect(m_model, &MeetingsViewModel::periodChanged, this, [this] { onPeriodChanged(); });
  // The model set its first period in its own constructor, before this view could listen, so the
  // first showing is started by hand.
  onPeriodChanged();
  // Waits for the event loop, so that the view can get its size first.
  QTimer::singleShot(0, m_scrollArea, [area = m_scrollArea] { area->scrollToCurrentTime(); });
}

MeetingsViewImpl::~MeetingsViewImpl() {
  // The columns still talk to the model while they go.
  delete m_scrollArea;
  delete m_timeLine;
  delete m_header;
  delete m_toolBar;
  // Last, as each widget above was given a pointer to it.
  delete m_model;
}

void MeetingsViewImpl::followWindowScreen() {
  QWindow* window = this->window()->windowHandle();
  // There is no handle until the native window exists, so this is tried at each Show. A window
  // already followed is left alone, or each Show would add another connection.
  if (!window || window == m_followedWindow) return;
  if (m_followedWindow) disconnect(m_followedWindow, &QWindow::screenChanged, this, nullptr);
  m_followedWindow = window;
  connect(window, &QWindow::screenChanged, this, [this] { onScreenChanged(); });
}

void MeetingsViewImpl::onPeriodChanged() {
  if (m_model->isPeriodValid()) {
    // A new period can show or hide the header at an unchanged view size; without this reset
    // layoutWidgets() would take the size as done and return.
    m_laidOutSize = QSize(-1, -1);
    m_header->setVisible(m_model->daysCount() >= 2);
    m_header->update();
    m_timeLine->show();
    m_timeLine->update();
    m_scrollArea->show();
    m_scrollArea->update();
    layoutWidgets();
  } else {
    m_header->hide();
    m_timeLine->hide();
    m_scrollArea->hide();
  }
}

void MeetingsViewImpl::onScreenChanged() { layoutWidgets(); }

void MeetingsViewImpl::layoutWidgets() {
  // Moving the children can lead back into this method; the nested call returns at once.
  if (m_isInLayout) return;
  m_isInLayout = true;
  const DpiInfo dpi(this);
  bool resolutionChanged = false;
  int wholeHoursScrolled = 0;
  if (dpi != m_dpiInfo) {
    // Must be computed before m_dpiInfo is replaced. Scrolled to 130 at 40 per hour gives 3 whole
    // hours; at 60 per hour the bar later goes to 180. The part of an hour is dropped.
    const int oldHour = m_dpiInfo.dipToLogicalY(m_model->timeLineHourPixelLengthInDip());
    wholeHoursScrolled = oldHour > 0 ? m_scrollArea->verticalScrollBar()->value() / oldHour : 0;
    m_dpiInfo = dpi;
    m_toolBar->invalidateLayout();
    m_grid->fullRelayout();
    resolutionChanged = true;
  } else if (size() == m_laidOutSize) {
    m_isInLayout = false;
    return;
  }
  m_laidOutSize = size();
  const int w = width();
  const int h = height();
  m_toolBar->setGeometry(0, 0, w, m_toolBar->sizeHint().height());
  if (m_model->isPeriodValid()) {
    const QRect toolBarRect = m_toolBar->geometry();
    // QRect::bottom() is top plus height minus 1, hence the + 1. A hidden header gets height 0, so
    // what follows starts right below the tool bar.
    m_header->setGeometry(0, toolBarRect.bottom() + 1, w, m_header->isVisible() ? m_header->sizeHint().height() : 0);
    const QRect headerRect = m_header->geometry();
    const int timeLineWidth = m_timeLine->isVisible() ? m_timeLine->sizeHint().width() : 0;
    m_timeLine->setGeometry(0, headerRect.bottom() + 1, timeLineWidth, std::max(0, h - headerRect.bottom() + 1));
    // Follows the time line's placing, because the padding that lines the days up with the grid is
    // its new width.
    m_header->setLeftPadding(m_timeLine->width());
    m_scrollArea->setGeometry(
        QRect(QPoint(m_timeLine->geometry().right() + 1, headerRect.bottom() + 1), QPoint(w - 1, h - 1)));
    if (resolutionChanged) {
      // Runs from the event loop, so that the scroll bar can take its new range first; a value
      // beyond the range would be cut.
      QTimer::singleShot(0, this, [this, wholeHoursScrolled] {
        // Kept as a double until the product is formed: 37.5 times 3 gives 112, where an hour
        // rounded to 38 would give 114.
        const double hour = m_dpiInfo.dipToLogicalY(double(m_model->timeLineHourPixelLengthInDip()));
        m_scrollArea->verticalScrollBar()->setValue(int(std::floor(hour * wholeHoursScrolled)));
      });
    }
  }
  m_isInLayout = false;
}

QSize MeetingsViewImpl::sizeHint() const {
  return DpiInfo(this).dipToLogical(QSize(kViewWidthInDip, kViewHeightInDip));
}

bool MeetingsViewImpl::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::LayoutRequest:
      layoutWidgets();
      event->accept();
      return true;
    case QEvent::Show:
      followWindowScreen();
      break;
    default:
      break;
  }
  return MeetingsView::event(event);
}

bool MeetingsViewImpl::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_timeLine || event->type() != QEvent::Wheel) return false;
  const auto* wheel = static_cast<QWheelEvent*>(event);
  QWidget* viewport = m_scrollArea->viewport();
  const QPointF position = viewport->mapFromGlobal(wheel->globalPosition().toPoint());
  // The position is remapped because the viewport has its own origin. A local event is enough, as
  // sendEvent() delivers it before returning.
  QWheelEvent forwarded(position, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                        wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                        QPointingDevice::primaryPointingDevice());
  QCoreApplication::sendEvent(viewport, &forwarded);
  return true;
}

void MeetingsViewImpl::paintEvent(QPaintEvent* event) {
  const QRect below(QPoint(0, m_toolBar->geometry().bottom() + 1), QPoint(width() - 1, height() - 1));
  // Shows where no child covers the view, as with an invalid period; the tool bar's strip is left
  // out.
  const QRect area = below.intersected(event->rect());
  if (area.isEmpty()) return;
  QPainter painter(this);
  painter.fillRect(area, palette().brush(palette().currentColorGroup(), QPalette::Base));
}

void MeetingsViewImpl::resizeEvent(QResizeEvent* event) {
  Q_UNUSED(event);
  layoutWidgets();
}

}  // namespace meetings_view_impl

#include "views/meetings_view/moc_MeetingsView.cpp"
