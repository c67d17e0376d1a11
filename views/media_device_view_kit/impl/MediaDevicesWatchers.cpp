/*
 * Keeps the device list, the default device and the selection for one kind of device, and tells
 * the picker when one of them changes. The base class owns the state and the timer, while the
 * subclasses only supply the two polls, asking the camera pool, the audio layer or Qt's multimedia
 * layer. Each refresh passes the poll results through setters that signal real differences only,
 * so steady polling stays silent. The selection is changed by setCurrentDevice() alone: a device
 * that disappears leaves it as it was, and nearestToSelectedDevice() finds a substitute without
 * storing it.
 */
#include "views/media_device_view_kit/impl/MediaDevicesWatchers.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QWidget>

#include "core/internationalization/TrCommon.h"
#include "core/prime/ToStringHelper.h"
#include "core/time/GreenTimer.h"
#include "media/audio_devices/AudioDeviceInfo.h"
#include "media/audio_devices/AudioInput.h"
#include "media/audio_devices/AudioOutput.h"
#include "media/web_cam_kit/CameraInfoList.h"
#include "media/web_cam_kit/CameraPool.h"
#include "views/media_device_view_kit/impl/MediaDeviceViewKitMsg.h"

MediaDeviceIdentity::MediaDeviceIdentity(const QString& deviceId, const QString& displayName)
    : m_isNull(false), m_deviceId(deviceId), m_displayName(displayName) {}

bool MediaDeviceIdentity::operator==(const MediaDeviceIdentity& other) const {
  // The name counts as well as the id, so a device that is renamed under the same id makes the
  // watcher report a change.
  return m_isNull == other.m_isNull && m_deviceId == other.m_deviceId && m_displayName == other.m_displayName;
}

QString MediaDeviceIdentity::toString() const {
  ToStringHelper helper(QStringLiteral("MediaDeviceIdentity"));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_deviceId"), m_deviceId);
  helper.append(QStringLiteral("m_displayName"), m_displayName);
  return helper.toString();
}

namespace media_device_view_kit_impl {

namespace {
QList<MediaDeviceIdentity> identitiesOf(const AudioDeviceInfoList& devices) {
  QList<MediaDeviceIdentity> result;
  for (const AudioDeviceInfo& device : devices) result.append(MediaDeviceIdentity(device.id(), device.name()));
  return result;
}
}  // namespace

// Cannot poll here: the poll methods are pure virtual and the subclass part does not exist yet.
// Each subclass constructor therefore calls refresh() itself.
AbstractMediaDevicesWatcher::AbstractMediaDevicesWatcher(const QString& name, QObject* parent)
    : QObject(parent), m_name(name), m_refreshTimer(new GreenTimer(this)) {
  m_refreshTimer->setInterval(3000);
  connect(m_refreshTimer, &GreenTimer::timeout, this, &AbstractMediaDevicesWatcher::onRefreshTimerTimeout);
  m_refreshTimer->start();
}

void AbstractMediaDevicesWatcher::setAvailableDevices(const QList<MediaDeviceIdentity>& devices) {
  // The comparison includes the order, so the same devices listed in a different order also count
  // as a change.
  if (devices == m_availableDevices) return;
  m_availableDevices = devices;
  emit changed();
}

void AbstractMediaDevicesWatcher::setDefaultDevice(const MediaDeviceIdentity& device) {
  if (device == m_defaultDevice) return;
  m_defaultDevice = device;
  emit changed();
}

// Stores the device whether or not it is present. The field is set before the signals, so handlers
// already read the new selection, and selectedDeviceChanged() arrives before changed().
void AbstractMediaDevicesWatcher::setCurrentDevice(const MediaDeviceIdentity& device) {
  if (device == m_selectedDevice) return;
  m_selectedDevice = device;
  emit selectedDeviceChanged();
  emit changed();
}

MediaDeviceIdentity AbstractMediaDevicesWatcher::nearestToSelectedDevice() const {
  if (m_availableDevices.isEmpty()) return m_selectedDevice;
  // The whole list is searched by id before any name is compared, so an exact id at the end beats
  // an equal name at the front. For a selection with id "b" and name "Mic", a list of ("a", "Mic")
  // and ("b", "Headset") gives the second entry.
  for (const MediaDeviceIdentity& device : m_availableDevices) {
    if (device.deviceId() == m_selectedDevice.deviceId()) return device;
  }
  for (const MediaDeviceIdentity& device : m_availableDevices) {
    if (device.displayName() == m_selectedDevice.displayName()) return device;
  }
  return m_availableDevices.first();
}

void AbstractMediaDevicesWatcher::onRefreshTimerTimeout() {
  // A parent that is not a widget gives null here, and then the timer never polls; explicit
  // refresh() calls still work.
  const auto* widget = qobject_cast<const QWidget*>(parent());
  if (widget && widget->isVisible()) refresh();
}

// Can emit changed() twice, once for each setter. During the first one, listeners see the new list
// together with the previous default.
void AbstractMediaDevicesWatcher::refresh() {
  setAvailableDevices(pollAvailableMediaDevices());
  setDefaultDevice(pollDefaultMediaDevice());
}

CameraDevicesWatcher::CameraDevicesWatcher(QObject* parent) : AbstractMediaDevicesWatcher(Msg::camera(), parent) {
  // Fills the list before the constructor returns, so the picker starts with devices. Nobody is
  // connected yet, so these first signals reach no one.
  refresh();
}

QList<MediaDeviceIdentity> CameraDevicesWatcher::pollAvailableMediaDevices() const {
  // The pool's own names, its stand-in for whichever camera is there among them: the hosts store
  // what is listed here and hand it back to the pool, which knows its stand-in by its id and name.
  QList<MediaDeviceIdentity> result;
  for (const CameraInfo& camera : CameraPool::availableCameras())
    result.append(MediaDeviceIdentity(camera.cameraDeviceId(), camera.cameraDeviceName()));
  return result;
}

// The null identity, which is also the initial value, so for cameras the default never causes a
// changed().
MediaDeviceIdentity CameraDevicesWatcher::pollDefaultMediaDevice() const { return MediaDeviceIdentity(); }

MicrophoneDevicesWatcher::MicrophoneDevicesWatcher(QObject* parent)
    : AbstractMediaDevicesWatcher(Msg::microphone(), parent) {
  refresh();
}

QList<MediaDeviceIdentity> MicrophoneDevicesWatcher::pollAvailableMediaDevices() const {
  return identitiesOf(AudioInput::availableInputAudioDevices());
}

MediaDeviceIdentity MicrophoneDevicesWatcher::pollDefaultMediaDevice() const {
  const AudioDeviceInfo device = AudioInput::defaultInputAudioDevice();
  return MediaDeviceIdentity(device.id(), device.name());
}

VoiceSpeakerDevicesWatcher::VoiceSpeakerDevicesWatcher(QObject* parent)
    : AbstractMediaDevicesWatcher(Msg::speaker(), parent) {
  refresh();
}

QList<MediaDeviceIdentity> VoiceSpeakerDevicesWatcher::pollAvailableMediaDevices() const {
  return identitiesOf(AudioOutput::availableOutputAudioDevices());
}

MediaDeviceIdentity VoiceSpeakerDevicesWatcher::pollDefaultMediaDevice() const {
  const AudioDeviceInfo device = AudioOutput::defaultOutputAudioDevice();
  return MediaDeviceIdentity(device.id(), device.name());
}

// Kept apart from the translated name, so a stored selection of the default is still found by id
// after a change of language.
const QString NotificationSpeakerDevicesWatcher::DefaultDeviceId = QStringLiteral("Default");

NotificationSpeakerDevicesWatcher::NotificationSpeakerDevicesWatcher(QObject* parent)
    : AbstractMediaDevicesWatcher(Msg::notificationsRinging(), parent) {
  refresh();
}

QList<MediaDeviceIdentity> NotificationSpeakerDevicesWatcher::pollAvailableMediaDevices() const {
  // The default entry goes first, so the list is never empty and a selection whose output is gone
  // falls back to it in nearestToSelectedDevice().
  QList<MediaDeviceIdentity> result{pollDefaultMediaDevice()};
  for (const QAudioDevice& output : QMediaDevices::audioOutputs())
    result.append(MediaDeviceIdentity(output.description(), output.description()));
  return result;
}

MediaDeviceIdentity NotificationSpeakerDevicesWatcher::pollDefaultMediaDevice() const {
  return MediaDeviceIdentity(DefaultDeviceId, TrCommon::Default());
}

}  // namespace media_device_view_kit_impl

#include "views/media_device_view_kit/impl/moc_MediaDevicesWatchers.cpp"
