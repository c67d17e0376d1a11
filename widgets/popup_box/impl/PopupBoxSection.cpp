/*
 * Fills the exposed part of a pop-up section with a palette colour, while a graphics effect
 * installed in the constructor rounds the corners and adds the border.
 */
#include "widgets/popup_box/PopupBoxSection.h"

#include <QPaintEvent>
#include <QPainter>

#include "look/MPalette.h"
#include "widgets/event_watchers/MPaletteWatcher.h"
#include "widgets/popup_box/impl/RoundedPopupBoxGraphicsEffect.h"

PopupBoxSection::PopupBoxSection(QWidget* parent) : QWidget(parent) {
  new MPaletteWatcher(this);
  new popup_box_impl::RoundedPopupBoxGraphicsEffect(this);
}

PopupBoxSection::~PopupBoxSection() = default;

QColor PopupBoxSection::backgroundColor() const {
  const MPalette* palette = MPalette::instance(this);
  // The darkest level of a dark palette would melt into the dimmed window.
  return palette->isDark() ? palette->bg(3) : palette->bg(0);
}

void PopupBoxSection::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor color = backgroundColor();
  // The fill is square-cornered; the effect renders this widget into its surface first and cuts
  // the corners afterwards, so no rounding is needed here.
  for (const QRect& rect : event->region()) painter.fillRect(rect, color);
}

#include "widgets/popup_box/moc_PopupBoxSection.cpp"
