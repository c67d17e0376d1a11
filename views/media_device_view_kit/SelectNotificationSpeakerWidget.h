#pragma once
// The picker of the output for notification sounds ("Default" or an output of the multimedia
// layer, by its description), with a test sound.
#include <QWidget>

class MediaDeviceIdentity;

class SelectNotificationSpeakerWidget : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  static SelectNotificationSpeakerWidget* createImpl(QWidget* parent);

  virtual const MediaDeviceIdentity& currentNotificationSpeaker() const = 0;
  virtual void setCurrentNotificationSpeaker(const MediaDeviceIdentity& speaker) = 0;

 signals:
  // Also when only the list of outputs changed.
  void currentNotificationSpeakerChanged();
};
