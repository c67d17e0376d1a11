#pragma once

#include <QWidget>

class ShowRoomWidgetSpec;
class ViewContext;

// The view of one room as the room layouts see it. The real view registers its factory in
// ShellPlugins; without one, createImpl gives an empty page that still knows its room, so
// layouts and lookups work before the room view exists.
class RoomWidget : public QWidget {
 public:
  using QWidget::QWidget;

  static RoomWidget* createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  virtual qint64 roomId() const = 0;
  // Called after the widget was made visible for a request: scrolls to what the request names.
  virtual void onAfterShow(const ShowRoomWidgetSpec& roomToShow) = 0;
  virtual void scrollToFirstUnreadTextMessage() = 0;
};
