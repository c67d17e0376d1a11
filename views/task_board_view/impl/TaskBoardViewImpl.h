/*
 * Declares the task board window and its tool bar; both store the view context as a plain pointer
 * and neither deletes it, so ownership stays outside them.
 */
#pragma once
#include <QWidget>

#include "views/task_board_view/TaskBoardView.h"

class ViewContext;

namespace task_board_view_impl {

class TaskBoardViewImpl : public TaskBoardView {
 public:
  TaskBoardViewImpl(ViewContext* viewContext, QWidget* parent);
  static QString captionText();

 private:
  ViewContext* m_viewContext;
};

class ToolBar : public QWidget {
 public:
  ToolBar(ViewContext* viewContext, QWidget* parent);
  void onBackButtonClicked();

 private:
  ViewContext* m_viewContext;
};

}  // namespace task_board_view_impl
