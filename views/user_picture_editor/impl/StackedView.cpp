#include "views/user_picture_editor/impl/StackedView.h"

#include "widgets/mbutton/MButton.h"

namespace user_picture_editor_impl {

StackedView::StackedView(QWidget* parent) : QStackedWidget(parent) {
  connect(this, &QStackedWidget::currentChanged, this, &QWidget::updateGeometry);
}

void StackedView::addWidget(MButton* button, QWidget* page) {
  QStackedWidget::addWidget(page);
  m_pages.insert(button, page);
  connect(button, &QAbstractButton::clicked, this, &StackedView::onButtonClicked, Qt::UniqueConnection);
}

QSize StackedView::sizeHint() const {
  const QWidget* page = currentWidget();
  return page ? page->sizeHint() : QFrame::sizeHint();
}

QSize StackedView::minimumSizeHint() const { return sizeHint(); }

void StackedView::onButtonClicked() {
  auto* button = qobject_cast<MButton*>(sender());
  QWidget* page = m_pages.value(button, nullptr);
  if (page) setCurrentWidget(page);
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_StackedView.cpp"
