#pragma once
// The message search bar: a phrase looked for in the text messages of all, the current or
// selected rooms, room after room, with buttons that walk the hits of all rooms. Deleting the bar
// (it deletes itself on Escape) ends the search everywhere.
#include <QWidget>

class ViewContext;

class SearchWidget : public QWidget {
 public:
  using QWidget::QWidget;

  static SearchWidget* createImpl(ViewContext* viewContext, QWidget* parent);
};
