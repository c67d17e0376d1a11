#pragma once
#include <QObject>

class EngineEvent;
class ViewContext;

namespace main_widget_impl {

// Keeps the local copy of other users' personal details in step with the permission to see them:
// losing it blanks them in the local database, regaining it fetches them again from the server.
class CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher : public QObject {
  Q_OBJECT

 public:
  CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher(ViewContext* viewContext, QObject* parent);

 public slots:
  void onEngineEvent(const EngineEvent& event);

 private:
  ViewContext* m_viewContext;
};

}  // namespace main_widget_impl
