#pragma once
// The picker of the speaker for calls and intercom: the chosen speaker with a menu of the present
// ones, a test sound, its level while the picker is visible, the volume (0 to 2) and the switch
// that lowers other sounds during a conversation.
#include <QWidget>

class MediaDeviceIdentity;

class SelectVoiceSpeakerWidget : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  static SelectVoiceSpeakerWidget* createImpl(QWidget* parent);

  virtual double voiceSpeakerVolume() const = 0;
  virtual void setVoiceSpeakerVolume(double volume) = 0;
  virtual const MediaDeviceIdentity& currentVoiceSpeaker() const = 0;
  virtual void setCurrentVoiceSpeaker(const MediaDeviceIdentity& speaker) = 0;
  virtual bool isDuckingEnabled() const = 0;
  virtual void setDuckingEnabled(bool enabled) = 0;

 signals:
  void currentVoiceSpeakerChanged();
  void voiceSpeakerVolumeChanged();
  void duckingStatusChanged();
};
