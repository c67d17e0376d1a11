/*
 * Refits the widget once at construction and again on each resize. fit() applies the most compact
 * variant first, only to learn the minimum width, and then works down from the most spacious.
 * Measuring a variant means applying it, so the last one tried is the one that stays.
 */
#include "widgets/layout_fitter/LayoutFitter.h"

#include <QDebug>
#include <QEvent>
#include <QLayout>
#include <QWidget>

LayoutFitter::LayoutFitter(const QList<Variant>& variants, QWidget* widget)
    : QObject(widget), m_variants(variants), m_widget(widget) {
  for (const Variant& variant : variants) {
    if (!variant) {
      qCritical() << "Empty layout variant";
      m_variants.clear();
      break;
    }
  }
  m_widget->installEventFilter(this);
  fit();
}

LayoutFitter::~LayoutFitter() = default;

bool LayoutFitter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_widget && event->type() == QEvent::Resize) fit();
  return false;
}

bool LayoutFitter::apply(int variant, QSize* minimumSize) {
  m_variants.at(variant)();
  QLayout* layout = m_widget->layout();
  if (!layout) {
    qCritical() << "Layout expected";
    return false;
  }
  *minimumSize = layout->minimumSize();
  return true;
}

void LayoutFitter::fit() {
  // Rebuilding layouts and the minimum width may resize the widget, which brings us back here.
  if (m_variants.isEmpty() || m_isFitting) return;
  m_isFitting = true;
  QSize minimumSize;
  if (apply(int(m_variants.size()) - 1, &minimumSize)) {
    m_widget->setMinimumWidth(minimumSize.width());
    if (apply(0, &minimumSize)) {
      m_sizeHint = minimumSize;
      // Here minimumSize belongs to the variant applied last. With minimum widths of 500, 350 and
      // 200 and a widget 400 wide, variant 1 is applied and the loop stops.
      for (int next = 1; next < m_variants.size() && m_widget->width() < minimumSize.width(); ++next) {
        if (!apply(next, &minimumSize)) break;
      }
    }
  }
  m_isFitting = false;
}

#include "widgets/layout_fitter/moc_LayoutFitter.cpp"
