/*
 * Lays out a wrapping label beside a login button and keeps the row high enough for the text. A
 * new width makes resizeEvent call updateGeometry, so the surrounding layout asks sizeHint again,
 * which takes the height from heightForWidth. Subclasses supply the tint painted behind it.
 */
#include "app/main_widget/impl/LoginBanner.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>

#include "look/DpiInfo.h"
#include "view_util/ViewContext.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace main_widget_impl {

LoginBanner::LoginBanner(const QString& text, const QString& loginButtonText, ViewContext* viewContext)
    : QWidget(nullptr), m_label(new MLabel(text, this)), m_loginButton(new MButton(loginButtonText, this)) {
  m_label->setWordWrapEnabled(true);
  m_label->setMultilineTextEnabled(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(8));
  layout->addWidget(m_label, 1);
  layout->addWidget(m_loginButton, 0, Qt::AlignVCenter);
  connect(m_loginButton, &MButton::clicked, viewContext, [viewContext] { viewContext->showLoginDialog(); });
}

void LoginBanner::addButton(QWidget* button) {
  auto* box = static_cast<QHBoxLayout*>(layout());
  // Taking the login button's place moves it right: the first button added gets index 1, the
  // second 2, so they stand in the order of the calls.
  box->insertWidget(box->indexOf(m_loginButton), button, 0, Qt::AlignVCenter);
}

QSize LoginBanner::sizeHint() const {
  QSize hint = QWidget::sizeHint();
  // Without a width yet, the plain hint stands; qMax also discards the -1 of a missing
  // height-for-width.
  if (width() > 0) hint.setHeight(qMax(hint.height(), heightForWidth(width())));
  return hint;
}

void LoginBanner::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), tint()); }

void LoginBanner::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (event->size().width() != event->oldSize().width()) updateGeometry();
}

}  // namespace main_widget_impl
