#pragma once
#include <QObject>

class ProfileUpdatedEvent;
class ViewContext;

namespace main_widget_impl {

// Keeps the user's picture in step with the periodic camera shots setting. This client has no
// camera layer yet, so no shot is ever taken; while the shots are off the server is told at every
// change of the profile that there is no shot (an empty snapshot), so other clients drop an old
// one.
class CameraSnapshotMaker : public QObject {
  Q_OBJECT

 public:
  CameraSnapshotMaker(ViewContext* viewContext, QObject* parent);

 public slots:
  void onProfileUpdated(const ProfileUpdatedEvent& event);

 private:
  void renewCameraListener();

  ViewContext* m_viewContext;
};

}  // namespace main_widget_impl
