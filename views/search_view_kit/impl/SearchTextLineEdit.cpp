#include "views/search_view_kit/impl/SearchTextLineEdit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidgetAction>

#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/progress_indicators/ProgressSpinner.h"

namespace search_view_kit_impl {

SearchTextLineEdit::SearchTextLineEdit(QWidget* parent) : MLineEdit(parent) {
  m_trailingAction = new QWidgetAction(this);
  setPlaceholderText(TrCommon::search() + QStringLiteral("..."));
  setFrame(false);
  setProcessingAnimationVisible(false);
  connect(this, &QLineEdit::textChanged, this, [this] { updateMargins(); });
  updateMargins();
}

SearchTextLineEdit::~SearchTextLineEdit() = default;

QWidget* SearchTextLineEdit::trailingWidget() const { return m_trailingAction->defaultWidget(); }

void SearchTextLineEdit::setProcessingAnimationVisible(bool visible) {
  QWidget* current = trailingWidget();
  if (visible) {
    if (dynamic_cast<ProgressSpinner*>(current)) return;
    setTrailingWidget(new ProgressSpinner(this));
    return;
  }
  if (qobject_cast<MButton*>(current)) return;
  auto* clearButton = new MButton(Glyphs::windowClose(), this);
  // The line edit gives a trailing widget a box of about 22 by 18 pixels: the light style's
  // 24-pixel button would shrink to a speck there, its small form fits.
  clearButton->setStyle(MButtonStyleLightSmall::global());
  clearButton->setFocusPolicy(Qt::NoFocus);
  connect(clearButton, &QAbstractButton::clicked, this, [this] { onClearButtonClicked(); });
  setTrailingWidget(clearButton);
}

void SearchTextLineEdit::setTrailingWidget(QWidget* widget) {
  removeAction(m_trailingAction);
  // A widget action deletes its widget at once when it gets another one; the old widget may be the
  // clear button whose click is still being delivered, so the old action takes it away later.
  m_trailingAction->deleteLater();
  m_trailingAction = new QWidgetAction(this);
  m_trailingAction->setDefaultWidget(widget);
  addAction(m_trailingAction, QLineEdit::TrailingPosition);
}

void SearchTextLineEdit::setCurrentMatchInfo(int index, int count) {
  m_currentMatchInfo = QStringLiteral("%1/%2").arg(index + 1).arg(count);
  updateMargins();
  update();
}

void SearchTextLineEdit::updateMargins() {
  QMargins margins = textMargins();
  margins.setRight(QFontMetrics(font()).horizontalAdvance(m_currentMatchInfo) + DpiInfo(this).dipToLogicalX(8));
  setTextMargins(margins);
}

void SearchTextLineEdit::onClearButtonClicked() {
  clear();
  updateMargins();
}

void SearchTextLineEdit::paintEvent(QPaintEvent* event) {
  MLineEdit::paintEvent(event);
  QPainter painter(this);
  const MPalette* palette = MPalette::instance(this);
  if (palette->isDark()) PainterUtil::drawOnePhysicalPixelEdges(palette->frame(), &painter);
  QWidget* trailing = trailingWidget();
  if (m_currentMatchInfo.isEmpty() || !trailing || !trailing->isVisible()) return;
  // The trailing widget lives in the line edit's own side widget, so its place is mapped here.
  const QPoint trailingTopLeft = trailing->mapTo(this, QPoint(0, 0));
  const QRect infoRect(0, 0, trailingTopLeft.x() - DpiInfo(this).dipToLogicalX(4), height());
  painter.setPen(palette->placeholderText());
  painter.setFont(font());
  painter.drawText(infoRect, Qt::AlignRight | Qt::AlignVCenter, m_currentMatchInfo);
}

}  // namespace search_view_kit_impl
