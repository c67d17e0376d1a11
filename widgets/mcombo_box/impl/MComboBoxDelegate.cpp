/*
 * Exchanges the palette in a copy of each item's style option and leaves the painting to the base
 * class, which comes back through drawFocus().
 */
#include "widgets/mcombo_box/MComboBoxDelegate.h"

#include "look/MPalette.h"
#include "widgets/mcombo_box/MComboBox.h"

MComboBoxDelegate::MComboBoxDelegate(MComboBox* comboBox) : QItemDelegate(comboBox), m_comboBox(comboBox) {}

MComboBoxDelegate::~MComboBoxDelegate() = default;

void MComboBoxDelegate::setupStyleOption(QStyleOptionViewItem* option, const QModelIndex&) const {
  option->palette = MPalette::instance(m_comboBox)->qpalette();
}

void MComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem styled = option;
  setupStyleOption(&styled, index);
  QItemDelegate::paint(painter, styled, index);
}

void MComboBoxDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const {
  // The QPointer becomes null once the combo box is destroyed; no rectangle is drawn then.
  if (m_comboBox && m_comboBox->drawItemFocusRect()) QItemDelegate::drawFocus(painter, option, rect);
}
