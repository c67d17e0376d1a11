#include "widgets/info_button/InfoButton.h"

#include "look/Glyphs.h"
#include "widgets/info_button/InfoButtonOverlay.h"
#include "widgets/info_button/InfoButtonStyle.h"

InfoButton::InfoButton(QWidget* parent) : InfoButton(QString(), parent) {}

InfoButton::InfoButton(const QString& text, QWidget* parent) : MButton(Glyphs::information(), parent), m_text(text) {
  setFocusPolicy(Qt::NoFocus);
  setStyle(InfoButtonStyle::global());
  // Queued: the bubble grabs the mouse, which must wait until the click's own mouse handling is
  // over.
  connect(this, &QAbstractButton::clicked, this, &InfoButton::onClicked, Qt::QueuedConnection);
}

InfoButton::~InfoButton() = default;

void InfoButton::setText(const QString& text) {
  if (text == m_text) return;
  m_text = text;
  update();
}

void InfoButton::clear() {
  if (m_text.isEmpty()) return;
  m_text.clear();
  update();
}

void InfoButton::onClicked() {
  // The flat style set a pointing hand on enter, and no leave event comes while the bubble holds
  // the mouse.
  setCursor(Qt::ArrowCursor);
  auto* overlay = new InfoButtonOverlay(this);
  overlay->updateGeometry();
  overlay->show();
  update();
}

#include "widgets/info_button/moc_InfoButton.cpp"
