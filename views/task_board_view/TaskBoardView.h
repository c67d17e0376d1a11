#pragma once
// The task board of one profile: a tool bar (sort, filters, export) above one column of sticky
// notes per issue status. The core actions show it in a tool widget keyed "TaskBoardView".
#include <QWidget>

class ViewContext;

class TaskBoardView : public QWidget {
  Q_OBJECT
 public:
  static TaskBoardView* createImpl(ViewContext* viewContext, QWidget* parent);
  static QString captionText();

  QSize sizeHint() const override;

 protected:
  explicit TaskBoardView(QWidget* parent);
};
