#pragma once
// What the three room layouts share: the view context, the answers to its two questions and the
// settings section they read and write.
#include <QList>
#include <QMetaObject>
#include <QtGlobal>

#include <functional>

#include "app/ui_scheme_widget/UiSchemeWidget.h"

class MainWidgetUiConfig;
class Profile;
class RoomWidget;

namespace ui_scheme_widget_impl {

class UiSchemeWidgetImpl : public UiSchemeWidget {
 public:
  UiSchemeWidgetImpl(ViewContext* viewContext, QWidget* parent);
  ~UiSchemeWidgetImpl() override;

  ViewContext* viewContext() const { return m_viewContext; }

  // The widget of the RoomWidget that shows the room, or null.
  virtual QWidget* findRoomWidget(qint64 roomId) const = 0;

 protected:
  // Called first by every layout's destructor: the answers need the layout whole.
  void stopAnswering();

 private:
  ViewContext* m_viewContext;
  QList<QMetaObject::Connection> m_answers;
};

// The first of the widgets that is a RoomWidget of that room.
RoomWidget* findRoomWidgetAmong(const QList<QWidget*>& widgets, qint64 roomId);

// Whether the room is in the local data; a missing one is logged as critical when asked to.
enum class LogMissingRoom { No, Yes };
bool roomExists(const ViewContext* viewContext, qint64 roomId, LogMissingRoom log);

// Copies the profile's "main-widget-ui" section, lets change() alter the copy and stores it (the
// profile announces a real change one turn of the event loop later).
void changeMainWidgetUiConfig(Profile* profile, const std::function<void(MainWidgetUiConfig&)>& change);

}  // namespace ui_scheme_widget_impl
