#pragma once
// One audio device as the rest of the program sees it: an opaque id, the label shown to the user
// and the direction. Two pseudo devices stand for whatever the system's default device is.
#include <QList>
#include <QString>

class AudioDeviceInfo {
 public:
  // Fixed underlying type: a stored value other than the two (read from settings, say) stays defined.
  enum Type : int { Input = 0, Output = 1 };

  AudioDeviceInfo() = default;
  AudioDeviceInfo(const QString& id, const QString& name, Type type) : m_id(id), m_name(name), m_type(type) {}

  const QString& id() const { return m_id; }
  const QString& name() const { return m_name; }
  Type type() const { return m_type; }

  // "AudioDevice[m_id=..., m_name=..., m_type=Input]"
  QString toString() const;

  bool operator==(const AudioDeviceInfo& other) const;
  bool operator!=(const AudioDeviceInfo& other) const { return !(*this == other); }

  // Built at first use, named in the display language of that moment, kept for the process.
  static const AudioDeviceInfo& defaultInputDevice();
  static const AudioDeviceInfo& defaultOutputDevice();
  // Exact, case-sensitive comparison with the two pseudo ids.
  static bool isDefaultDevice(const QString& id);

  static const QString kDefaultInputDeviceId;
  static const QString kDefaultOutputDeviceId;

 private:
  QString m_id;
  QString m_name;
  Type m_type = Input;
};

using AudioDeviceInfoList = QList<AudioDeviceInfo>;
