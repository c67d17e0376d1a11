#pragma once
// For one kind of device: the present devices, the system's default and the selection, polled
// every 3 s while the owning picker is visible.
#include <QList>
#include <QObject>
#include <QString>

#include "views/media_device_view_kit/MediaDeviceIdentity.h"

class GreenTimer;

namespace media_device_view_kit_impl {

class AbstractMediaDevicesWatcher : public QObject {
  Q_OBJECT

 public:
  AbstractMediaDevicesWatcher(const QString& name, QObject* parent);

  virtual QList<MediaDeviceIdentity> pollAvailableMediaDevices() const = 0;
  virtual MediaDeviceIdentity pollDefaultMediaDevice() const = 0;

  const QString& name() const { return m_name; }
  const QList<MediaDeviceIdentity>& availableDevices() const { return m_availableDevices; }
  const MediaDeviceIdentity& defaultDevice() const { return m_defaultDevice; }
  const MediaDeviceIdentity& selectedDevice() const { return m_selectedDevice; }
  GreenTimer* refreshTimer() const { return m_refreshTimer; }

  void setAvailableDevices(const QList<MediaDeviceIdentity>& devices);
  void setDefaultDevice(const MediaDeviceIdentity& device);
  void setCurrentDevice(const MediaDeviceIdentity& device);
  // A present device standing for the selection: by id, else by display name, else the first;
  // the selection itself when nothing is present.
  MediaDeviceIdentity nearestToSelectedDevice() const;

 public slots:
  void onRefreshTimerTimeout();
  void refresh();

 signals:
  void changed();
  void selectedDeviceChanged();

 private:
  QString m_name;
  QList<MediaDeviceIdentity> m_availableDevices;
  MediaDeviceIdentity m_defaultDevice;
  MediaDeviceIdentity m_selectedDevice;
  GreenTimer* m_refreshTimer;
};

class CameraDevicesWatcher : public AbstractMediaDevicesWatcher {
  Q_OBJECT

 public:
  explicit CameraDevicesWatcher(QObject* parent);
  QList<MediaDeviceIdentity> pollAvailableMediaDevices() const override;
  MediaDeviceIdentity pollDefaultMediaDevice() const override;
};

class MicrophoneDevicesWatcher : public AbstractMediaDevicesWatcher {
  Q_OBJECT

 public:
  explicit MicrophoneDevicesWatcher(QObject* parent);
  QList<MediaDeviceIdentity> pollAvailableMediaDevices() const override;
  MediaDeviceIdentity pollDefaultMediaDevice() const override;
};

class VoiceSpeakerDevicesWatcher : public AbstractMediaDevicesWatcher {
  Q_OBJECT

 public:
  explicit VoiceSpeakerDevicesWatcher(QObject* parent);
  QList<MediaDeviceIdentity> pollAvailableMediaDevices() const override;
  MediaDeviceIdentity pollDefaultMediaDevice() const override;
};

class NotificationSpeakerDevicesWatcher : public AbstractMediaDevicesWatcher {
  Q_OBJECT

 public:
  // The id of the entry that stands for the system's default output, in every language.
  static const QString DefaultDeviceId;

  explicit NotificationSpeakerDevicesWatcher(QObject* parent);
  QList<MediaDeviceIdentity> pollAvailableMediaDevices() const override;
  MediaDeviceIdentity pollDefaultMediaDevice() const override;
};

}  // namespace media_device_view_kit_impl
