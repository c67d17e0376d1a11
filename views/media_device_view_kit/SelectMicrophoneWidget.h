#pragma once
// The microphone picker: the chosen microphone with a menu of the present ones, its level while
// the picker is visible, and the gain (0 to 2).
#include <QWidget>

class MediaDeviceIdentity;

class SelectMicrophoneWidget : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  static SelectMicrophoneWidget* createImpl(QWidget* parent);

  virtual const MediaDeviceIdentity& currentMicrophone() const = 0;
  virtual void setCurrentMicrophone(const MediaDeviceIdentity& microphone) = 0;
  virtual double microphoneGain() const = 0;
  virtual void setMicrophoneGain(double gain) = 0;

 signals:
  void currentMicrophoneChanged();
  void microphoneGainChanged();
};
