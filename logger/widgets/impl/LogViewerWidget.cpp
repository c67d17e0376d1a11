#include "logger/widgets/LogViewerWidget.h"

#include <QAction>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "logger/ApplicationLogger.h"
#include "logger/LogEvent.h"
#include "logger/widgets/impl/Msg.h"

namespace Msg = logger_widgets_impl::Msg;

namespace {

constexpr int kSideAt96Dpi = 480;

}  // namespace

LogViewerWidget::LogViewerWidget(QWidget* parent)
    : QWidget(parent),
      m_startAction(new QAction(Msg::start(), this)),
      m_stopAction(new QAction(Msg::stop(), this)),
      m_clearAction(new QAction(Msg::clear(), this)),
      m_toolBar(new QToolBar(this)),
      m_browser(new QTextBrowser(this)) {
  connect(m_startAction, &QAction::triggered, this, &LogViewerWidget::start);
  connect(m_stopAction, &QAction::triggered, this, &LogViewerWidget::stop);
  connect(m_clearAction, &QAction::triggered, this, &LogViewerWidget::clear);
  m_toolBar->addAction(m_startAction);
  m_toolBar->addAction(m_stopAction);
  m_toolBar->addAction(m_clearAction);

  // Log messages carry tab-indented dumps.
  m_browser->setTabStopDistance(4 * QFontMetricsF(m_browser->font()).horizontalAdvance(QLatin1Char(' ')));
  m_browser->setFrameShape(QFrame::NoFrame);

  setAutoFillBackground(true);
  setWindowTitle(Msg::log_viewer());
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_toolBar);
  column->addWidget(m_browser);

  start();
}

LogViewerWidget::~LogViewerWidget() = default;

QSize LogViewerWidget::sizeHint() const {
  const double scale = std::clamp(logicalDpiX() / 96.0, 1.0, 3.0);
  const int side = int(kSideAt96Dpi * scale);
  return QSize(side, side);
}

void LogViewerWidget::start() {
  ApplicationLogger* const logger = ApplicationLogger::global();
  // Never twice: every event would show twice.
  disconnect(logger, &ApplicationLogger::logEvent, this, &LogViewerWidget::onLogEvent);
  connect(logger, &ApplicationLogger::logEvent, this, &LogViewerWidget::onLogEvent);
  m_startAction->setEnabled(false);
  m_stopAction->setEnabled(true);
}

void LogViewerWidget::stop() {
  disconnect(ApplicationLogger::global(), &ApplicationLogger::logEvent, this, &LogViewerWidget::onLogEvent);
  m_startAction->setEnabled(true);
  m_stopAction->setEnabled(false);
}

void LogViewerWidget::clear() { m_browser->clear(); }

void LogViewerWidget::onLogEvent(const LogEvent& event) {
  QScrollBar* const bar = m_browser->verticalScrollBar();
  const bool wasAtEnd = bar->value() == bar->maximum();
  m_browser->append(event.toHtml());
  if (wasAtEnd) bar->setValue(bar->maximum());
}

#include "logger/widgets/moc_LogViewerWidget.cpp"
