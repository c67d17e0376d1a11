#pragma once
// The sort controls of the tool bar: "Sort: ", a button naming the criterion (a menu of all
// criteria) and a button with an arrow that flips the order. They write the profile's task board
// section and change their own look at once; they do not follow changes made elsewhere.
#include <QWidget>

#include "widgets/mbutton/MButton.h"

class QAction;
class ViewContext;

namespace task_board_view_impl {

class SelectSortCriterionButton : public MButton {
 public:
  SelectSortCriterionButton(ViewContext* viewContext, QWidget* parent);
  void onClicked();
  void onActionTriggered(QAction* action);

 private:
  ViewContext* m_viewContext;
};

class ToggleSortOrderButton : public MButton {
 public:
  ToggleSortOrderButton(ViewContext* viewContext, QWidget* parent);
  void onClicked();

 private:
  ViewContext* m_viewContext;
};

class SortByWidget : public QWidget {
 public:
  SortByWidget(ViewContext* viewContext, QWidget* parent);
};

}  // namespace task_board_view_impl
