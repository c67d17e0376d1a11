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
  setPlaceholderText(TrCommon::search() + QStringLiteral("..."));
  setFrame(false);
  m_clearButton = new MButton(Glyphs::windowClose(), this);
  // The line edit gives a trailing widget a box of about 22 by 18 pixels: the light style's
  // 24-pixel button would shrink to a speck there, its small form fits.
  m_clearButton->setStyle(MButtonStyleLightSmall::global());
  m_clearButton->setFocusPolicy(Qt::NoFocus);
  connect(m_clearButton, &QAbstractButton::clicked, this, [this] { onClearButtonClicked(); });
  auto* clearAction = new QWidgetAction(this);
  clearAction->setDefaultWidget(m_clearButton);
  // The first trailing action takes the outer end; the spinner's comes between it and the text.
  addAction(clearAction, QLineEdit::TrailingPosition);
  connect(this, &QLineEdit::textChanged, this, [this] { updateMargins(); });
  updateMargins();
}

SearchTextLineEdit::~SearchTextLineEdit() = default;

ProgressSpinner* SearchTextLineEdit::processingSpinner() const {
  return m_spinnerAction ? static_cast<ProgressSpinner*>(m_spinnerAction->defaultWidget()) : nullptr;
}

QWidget* SearchTextLineEdit::trailingWidget() const {
  if (ProgressSpinner* spinner = processingSpinner()) return spinner;
  return m_clearButton;
}

void SearchTextLineEdit::setProcessingAnimationVisible(bool visible) {
  if (visible == (m_spinnerAction != nullptr)) return;
  if (visible) {
    m_spinnerAction = new QWidgetAction(this);
    m_spinnerAction->setDefaultWidget(new ProgressSpinner(this));
    addAction(m_spinnerAction, QLineEdit::TrailingPosition);
  } else {
    removeAction(m_spinnerAction);
    // The action deletes the spinner with it.
    delete m_spinnerAction;
    m_spinnerAction = nullptr;
  }
  update();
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
