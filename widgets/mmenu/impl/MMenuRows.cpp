/*
 * Provides the kinds of menu row that are more than a single action: title, wrapped text and a bar
 * of actions side by side. Each arranges its children in its constructor. The text row sets its
 * colour again when the palette changes, while the bar reads the palette as it paints.
 */
#include "widgets/mmenu/impl/MMenuRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mmenu/impl/MMenuSection.h"

namespace mmenu_impl {

MMenuTitleWidget::MMenuTitleWidget(const QString& text, QWidget* parent) : QWidget(parent) {
  auto* box = new QHBoxLayout(this);
  m_label = new MLabel(text, this);
  m_label->setTextElidingEnabled(true);
  m_label->setTextContrastLevel(1);
  box->addWidget(m_label, 0, Qt::AlignHCenter | Qt::AlignVCenter);
}

MMenuTextWidget::MMenuTextWidget(const QString& text, QWidget* parent) : QWidget(parent) {
  m_label = new QLabel(text, this);
  m_label->setWordWrap(true);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(DpiInfo(this).dipToLogicalMargins(8));
  box->addWidget(m_label, 0, Qt::AlignHCenter | Qt::AlignVCenter);
  connect(MPalette::instance(this), &MPalette::changed, this, &MMenuTextWidget::adjust);
  adjust();
}

// The preferred size equals the minimum one, so the row asks for no extra room.
QSize MMenuTextWidget::sizeHint() const { return minimumSizeHint(); }

void MMenuTextWidget::adjust() {
  const QColor color = MPalette::instance(this)->text(0);
  // The colour is fixed in the style sheet, so it has to be written again for each palette.
  // HexArgb puts alpha first: opaque black becomes "#ff000000".
  m_label->setStyleSheet(QStringLiteral("QLabel {color: ") + color.name(QColor::HexArgb) + QStringLiteral(";}"));
}

MMenuActionBar::MMenuActionBar(const QList<QAction*>& actions, QWidget* parent) : QWidget(parent) {
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  // The cells are created in sorted order, and actionWidgets() returns them in that order as well.
  for (QAction* action : sortedByDestructiveness(actions)) {
    auto* cell = new ActionWidget(action, this);
    cell->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    box->addWidget(cell);
  }
}

QList<QAction*> MMenuActionBar::sortedByDestructiveness(const QList<QAction*>& actions) {
  QList<QAction*> sorted;
  for (QAction* action : actions) {
    if (!MAction::isDestructive(action)) sorted.append(action);
  }
  // Two passes keep the given order inside each group: with D1 and D2 destructive, the list D1, A,
  // D2, B becomes A, B, D1, D2.
  for (QAction* action : actions) {
    if (MAction::isDestructive(action)) sorted.append(action);
  }
  return sorted;
}

QList<ActionWidget*> MMenuActionBar::actionWidgets() const {
  return findChildren<ActionWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void MMenuActionBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor color = MMenuSection::lineColor(MPalette::instance(this)->isDark());
  const double onePixel = 1.0 / devicePixelRatioF();
  for (const ActionWidget* cell : actionWidgets()) {
    const QRect cellRect = cell->geometry();
    // The line lies inside the cell's right edge and is one device pixel wide: at a ratio of 2, a
    // cell from 0 to 50 gets it from 49.5 to 50.
    painter.fillRect(QRectF(cellRect.x() + cellRect.width() - onePixel, cellRect.y(), onePixel, cellRect.height()), color);
  }
}

}  // namespace mmenu_impl

#include "widgets/mmenu/impl/moc_MMenuRows.cpp"
