/*
 * Equips the pop-up list with its scroll bars and a delegate that belongs to the box and asks it
 * back about the focus rectangle.
 */
#include "widgets/mcombo_box/MComboBox.h"

#include <QAbstractItemView>

#include "widgets/common/MScrollBar.h"
#include "widgets/mcombo_box/MComboBoxDelegate.h"

MComboBox::MComboBox(QWidget* parent) : QComboBox(parent) {
  view()->setVerticalScrollBar(new MScrollBar(Qt::Vertical));
  view()->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal));
  setItemDelegate(new MComboBoxDelegate(this));
}

MComboBox::~MComboBox() = default;

void MComboBox::setDrawItemFocusRect(bool draw) {
  if (draw == m_drawItemFocusRect) return;
  m_drawItemFocusRect = draw;
  // The delegate reads the flag while painting, so visible items need a repaint.
  view()->viewport()->update();
  update();
}
