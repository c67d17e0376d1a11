#pragma once
// Chooses the microphone and speaker of a profile's voice link: the stored device while the
// system has it, the system's default device otherwise, and tells when that choice changes
// (settings changed, a device plugged in or out).
#include <QObject>
#include <QString>

#include "network/AudioSetConfig.h"

class AudioDevicesMonitor;
class Profile;

namespace main_widget_impl {

class AudioSetConfigManager : public QObject {
  Q_OBJECT

 public:
  AudioSetConfigManager(Profile* profile, QObject* parent);

  void start();
  void stop();

  const AudioSetConfig& audioSetConfig() const { return m_audioSetConfig; }

  AudioSetConfig createAudioSetConfig() const;
  QString nearestAudioInputDeviceId() const;
  QString nearestAudioOutputDeviceId() const;

 public slots:
  void checkAudioSetConfigChanged();

 signals:
  void audioSetConfigChanged();

 private:
  Profile* m_profile;
  AudioSetConfig m_audioSetConfig;
  AudioDevicesMonitor* m_audioDevicesMonitor;
};

}  // namespace main_widget_impl
