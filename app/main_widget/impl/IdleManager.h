#pragma once
#include <QObject>

class IdleDetector;
class ProfileUpdatedEvent;
class ViewContext;

namespace main_widget_impl {

// Tells the server when the user becomes idle and active again, as the profile's presence
// settings define idle.
class IdleManager : public QObject {
  Q_OBJECT

 public:
  IdleManager(ViewContext* viewContext, QObject* parent);

  IdleDetector* idleDetector() const { return m_idleDetector; }

 public slots:
  void onIdleStateChanged(bool isIdle);
  void onProfileUpdated(const ProfileUpdatedEvent& event);

 private:
  void configureFromProfile();

  ViewContext* m_viewContext;
  IdleDetector* m_idleDetector;
};

}  // namespace main_widget_impl
