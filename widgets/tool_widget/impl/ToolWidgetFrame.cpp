#include "widgets/tool_widget/ToolWidgetFrame.h"

#include <QPainter>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetTitleBar.h"
#include "widgets/tool_widget/ToolWindow.h"

ToolWidgetFrame::ToolWidgetFrame(ToolWidget* toolWidget, QWidget* parent)
    : QWidget(parent), m_toolWidget(toolWidget), m_titleBar(new ToolWidgetTitleBar(toolWidget, this)) {
  connect(toolWidget, &QObject::destroyed, this, &QObject::deleteLater);
  connect(m_titleBar, &ToolWidgetTitleBar::undockRequested, this, &ToolWidgetFrame::onUndockRequested);
  connect(m_titleBar, &ToolWidgetTitleBar::closeRequested, this, &ToolWidgetFrame::onCloseRequested);
  setFocusProxy(toolWidget);
  setPalette(toolWidget->palette());

  auto* box = new QVBoxLayout(this);
  // Pixels, not dip: room for the one-pixel outline.
  box->setContentsMargins(1, 1, 1, 1);
  box->setSpacing(0);
  box->addWidget(m_titleBar);
  box->addWidget(toolWidget);
}

ToolWidgetFrame::~ToolWidgetFrame() = default;

void ToolWidgetFrame::onUndockRequested() {
  if (!m_toolWidget) return;
  ToolWidget* toolWidget = m_toolWidget;
  const QPoint topLeft = toolWidget->mapToGlobal(toolWidget->pos());
  const QRect geometry(topLeft.x(), topLeft.y() - DpiInfo(this).dipToLogicalY(32), toolWidget->width(),
                       toolWidget->height());
  ToolWindow* window = ToolWindow::showInToolWindow(toolWidget);
  window->setGeometry(geometry);
  deleteLater();
}

void ToolWidgetFrame::onCloseRequested() {
  if (!m_toolWidget) return;
  m_toolWidget->setAttribute(Qt::WA_DeleteOnClose);
  m_toolWidget->close();
}

void ToolWidgetFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const MPalette* palette = MPalette::instance(this);
  painter.fillRect(rect(), palette->qpalette().color(QPalette::Window));
  const QWidget* parent = parentWidget();
  if (parent && size() != parent->size()) {
    painter.setPen(QPen(palette->frame(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
  }
}

#include "widgets/tool_widget/moc_ToolWidgetFrame.cpp"
