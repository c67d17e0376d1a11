#pragma once
// The camera picker: the chosen camera on one line with a menu of the present ones, and a running
// preview of it while the picker is visible.
#include <QWidget>

class MediaDeviceIdentity;

class SelectCameraWidget : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  static SelectCameraWidget* createImpl(QWidget* parent);

  // The selection itself, not the present device the picker shows for it.
  virtual const MediaDeviceIdentity& currentCamera() const = 0;
  virtual void setCurrentCamera(const MediaDeviceIdentity& camera) = 0;

 signals:
  // Also when only the list of cameras changed.
  void currentCameraChanged();
};
