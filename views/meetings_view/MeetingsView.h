#pragma once
// The meetings of one profile's rooms on a schedule of days and hours, filtered by room. The core
// actions show it in a tool window captioned captionText().
#include <QWidget>

class ViewContext;

class MeetingsView : public QWidget {
  Q_OBJECT

 public:
  static MeetingsView* createImpl(ViewContext* context, QWidget* parent);
  static QString captionText();

 protected:
  explicit MeetingsView(QWidget* parent) : QWidget(parent) {}
};
