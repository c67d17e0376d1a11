/*
 * Both overloads store a position, and a zero timer opens the menu there unless the menu is
 * destroyed first.
 */
#include "widgets/context_menu_base/ContextMenuBase.h"

#include <QCursor>
#include <QTimer>

ContextMenuBase::ContextMenuBase(QWidget* parent) : QMenu(parent) {
  // Closing deletes the menu, so create it with new.
  setAttribute(Qt::WA_DeleteOnClose);
}

void ContextMenuBase::popup() {
  popup(QCursor::pos());
}

void ContextMenuBase::popup(const QPoint& globalPos) {
  m_popupPos = globalPos;
  QTimer::singleShot(0, this, &ContextMenuBase::popupByTimer);
}

void ContextMenuBase::popupByTimer() {
  QMenu::popup(m_popupPos);
}

#include "widgets/context_menu_base/moc_ContextMenuBase.cpp"
