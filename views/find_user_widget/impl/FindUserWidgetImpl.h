/*
 * Declares the concrete search widget behind FindUserWidget::createImpl(), with getters for its
 * parts.
 */
#pragma once
#include "views/find_user_widget/FindUserWidget.h"

class MLabel;
class MLineEdit;

namespace find_user_widget_impl {

class UserListWidget;

class FindUserWidgetImpl : public FindUserWidget {
  Q_OBJECT

 public:
  FindUserWidgetImpl(ViewContext* viewContext, QWidget* parent);

  QSize sizeHint() const override;

  MLabel* captionLabel() const { return m_captionLabel; }
  MLineEdit* searchField() const { return m_searchField; }
  UserListWidget* userListWidget() const { return m_userListWidget; }

 private:
  ViewContext* m_viewContext;
  // The constructor creates these three with this widget as parent, so Qt's object tree deletes
  // them and no destructor is needed.
  MLabel* m_captionLabel;
  MLineEdit* m_searchField;
  UserListWidget* m_userListWidget;
};

}  // namespace find_user_widget_impl
