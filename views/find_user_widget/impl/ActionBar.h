#pragma once
// One round button per action, in order; each button owns its action. Collapsed, buttons with
// an icon show the icon only.
#include <QAction>
#include <QList>
#include <QWidget>

namespace find_user_widget_impl {

class ActionBar : public QWidget {
  Q_OBJECT

 public:
  ActionBar(const QList<QAction*>& actions, QWidget* parent = nullptr);

  void setCollapsedToMinimumSize(bool collapsed);
};

}  // namespace find_user_widget_impl
