#include "widgets/tool_widget/ToolWidgetTitleBar.h"

#include <QHBoxLayout>
#include <QPainter>

#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/tool_widget/ToolWidget.h"

ToolWidgetTitleBar::ToolWidgetTitleBar(QWidget* toolWidget, QWidget* parent)
    : QWidget(parent),
      m_titleLabel(new MLabel(this)),
      m_undockButton(new MButton(Glyphs::windowUndock(), this)),
      m_closeButton(new MButton(this)) {
  m_titleLabel->setTextElidingEnabled(true);
  // A long title never widens the bar.
  m_titleLabel->setSizePolicy(QSizePolicy::Ignored, m_titleLabel->sizePolicy().verticalPolicy());
  if (toolWidget) {
    m_titleLabel->setText(toolWidget->windowTitle());
    connect(toolWidget, &QWidget::windowTitleChanged, m_titleLabel, &MLabel::setText);
  }

  m_undockButton->setStyle(MButtonStyleTitleBar::global());
  m_closeButton->setStyle(MButtonStyleTitleBar::global());
  m_closeButton->setVisible(isClosable(toolWidget));
  m_undockButton->setVisible(isUndockable(toolWidget));
  connect(m_undockButton, &QAbstractButton::clicked, this, &ToolWidgetTitleBar::undockRequested);
  connect(m_closeButton, &QAbstractButton::clicked, this, &ToolWidgetTitleBar::closeRequested);

  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  relayout();
}

ToolWidgetTitleBar::~ToolWidgetTitleBar() = default;

bool ToolWidgetTitleBar::isClosable(QWidget* toolWidget) {
  if (auto* tool = qobject_cast<ToolWidget*>(toolWidget)) return tool->isClosableIfInOverlay();
  return true;
}

bool ToolWidgetTitleBar::isUndockable(QWidget* toolWidget) {
  auto* tool = qobject_cast<ToolWidget*>(toolWidget);
  return tool && tool->isUndockableIfOnDesktop() && !tool->toolWidgetKey().isNull();
}

void ToolWidgetTitleBar::relayout() {
  const DpiInfo dpiInfo(this);
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(dpiInfo.dipToLogicalX(6));
  m_closeButton->setIcon(Glyphs::windowClose());
  box->addSpacing(dpiInfo.dipToLogicalX(10));
  box->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
  box->addWidget(m_undockButton);
  box->addWidget(m_closeButton);
}

void ToolWidgetTitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const MPalette* palette = MPalette::instance(this);
  painter.fillRect(rect(), palette->qpalette().color(QPalette::Base));
  PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), Qt::BottomEdge, &painter);
}

#include "widgets/tool_widget/moc_ToolWidgetTitleBar.cpp"
