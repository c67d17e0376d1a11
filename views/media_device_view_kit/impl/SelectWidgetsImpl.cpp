/*
 * Implements the four pickers, each joining a device watcher, a line showing the device and its
 * own controls. The selection lives in the watcher: setters pass it there, and the watcher's
 * changed() comes back to the picker, which informs its host. The camera, microphone and voice
 * speaker pickers also drop their running preview or test on such a change and start a
 * shared-style delayed timer, whose timeout calls setRunning() with the current visibility. The
 * notification picker runs nothing continuously and plays its sound on a click.
 */
#include "views/media_device_view_kit/impl/SelectWidgetsImpl.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "core/time/GreenTimer.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "media/audio_devices/SoundEffectPlayer.h"
#include "media/audio_devices_test_kit/AudioInputTester.h"
#include "media/audio_devices_test_kit/AudioOutputTester.h"
#include "media/web_cam_kit/CameraInfo.h"
#include "media/web_cam_kit/CameraListener.h"
#include "media/web_cam_kit/CameraListenerConfig.h"
#include "media/web_cam_kit/CameraPool.h"
#include "views/media_device_view_kit/impl/MediaDeviceViewKitMsg.h"
#include "views/media_device_view_kit/impl/MediaDevicesWatchers.h"
#include "views/media_device_view_kit/impl/PickerControls.h"
#include "views/media_device_view_kit/impl/SelectedMediaDeviceBar.h"
#include "widgets/event_watchers/WidgetVisibilityWatcher.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/title_label/TitleLabel.h"

// The public header shows only the abstract class, so this is where hosts get the concrete picker.
// As with any QWidget, a parent deletes it; without one the caller has to.
SelectCameraWidget* SelectCameraWidget::createImpl(QWidget* parent) {
  return new media_device_view_kit_impl::SelectCameraWidgetImpl(parent);
}

SelectMicrophoneWidget* SelectMicrophoneWidget::createImpl(QWidget* parent) {
  return new media_device_view_kit_impl::SelectMicrophoneWidgetImpl(parent);
}

SelectVoiceSpeakerWidget* SelectVoiceSpeakerWidget::createImpl(QWidget* parent) {
  return new media_device_view_kit_impl::SelectVoiceSpeakerWidgetImpl(parent);
}

SelectNotificationSpeakerWidget* SelectNotificationSpeakerWidget::createImpl(QWidget* parent) {
  return new media_device_view_kit_impl::SelectNotificationSpeakerWidgetImpl(parent);
}

namespace media_device_view_kit_impl {

namespace {
constexpr int kRestartDelayMillis = 500;

// The single-shot timer that, 500 ms after the last change, runs the picker's test or preview
// exactly while the picker is visible; shows and hides restart it too.
template <typename Picker>
GreenTimer* createRestartTimer(Picker* picker) {
  auto* timer = new GreenTimer(picker);
  timer->setInterval(kRestartDelayMillis);
  timer->setSingleShot(true);
  // Visibility is read when the timer fires, not when it was started, so a picker shown and hidden
  // again within the delay opens no device. The picker is the connection's context, so the
  // callback cannot run after its destruction.
  QObject::connect(timer, &GreenTimer::timeout, picker, [picker] { picker->setRunning(picker->isVisible()); });
  auto* visibilityWatcher = new WidgetVisibilityWatcher(picker, picker);
  // Starting a running timer begins the delay anew, so a burst of changes ends in one call, 500 ms
  // after the last.
  QObject::connect(visibilityWatcher, &WidgetVisibilityWatcher::visibilityChanged, timer,
                   [timer] { timer->start(); });
  // Covers a picker that is already visible, or becomes so without a later change of device.
  timer->start();
  return timer;
}
}  // namespace

CameraViewportWidget::CameraViewportWidget(QWidget* parent) : QWidget(parent) {
  // Tells Qt not to clear the background first, so paintEvent() must cover every pixel. That is
  // why it fills the whole area with black before anything else.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CameraViewportWidget::setFrame(const av_media_kit::VideoFrame& frame) {
  m_picture = frame.toImage();
  update();
}

QSize CameraViewportWidget::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(380, 214)); }

QSize CameraViewportWidget::minimumSizeHint() const { return DpiInfo(this).dipToLogical(QSize(160, 90)); }

int CameraViewportWidget::heightForWidth(int width) const {
  const QSize hint = sizeHint();
  // Keeps the proportions of the size hint and cuts off the fraction: with a hint of 380 by 214, a
  // width of 500 gives 281.
  return int(width / (double(hint.width()) / hint.height()));
}

void CameraViewportWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (m_picture.isNull()) return;
  // A portrait picture keeps its proportions and is centred between black bars: 720 by 1280 in a
  // 380 by 214 widget becomes about 120 wide, starting about 130 from the left. Landscape and
  // square pictures are stretched to the whole widget.
  if (m_picture.width() < m_picture.height()) {
    const QImage scaled = m_picture.scaledToHeight(height(), Qt::SmoothTransformation);
    painter.drawImage(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
  } else {
    painter.drawImage(rect(), m_picture);
  }
}

SelectCameraWidgetImpl::SelectCameraWidgetImpl(QWidget* parent) : SelectCameraWidget(parent) {
  // Created before the bar, which is given the watcher. The watcher's first poll happens inside
  // its constructor, before the connection below, so it does not call onSelectedDeviceChanged().
  m_watcher = new CameraDevicesWatcher(this);
  m_bar = new SelectedMediaDeviceBar(m_watcher, this);
  m_viewport = new CameraViewportWidget(this);
  m_banner = new ApplicationPermissionErrorBanner(ApplicationPermissionTarget::Camera, this);
  m_restartTimer = createRestartTimer(this);
  connect(m_watcher, &AbstractMediaDevicesWatcher::changed, this, &SelectCameraWidgetImpl::onSelectedDeviceChanged);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_bar);
  layout->addWidget(m_banner);
  layout->addWidget(m_viewport);
}

const MediaDeviceIdentity& SelectCameraWidgetImpl::currentCamera() const { return m_watcher->selectedDevice(); }

void SelectCameraWidgetImpl::setCurrentCamera(const MediaDeviceIdentity& camera) {
  m_watcher->setCurrentDevice(camera);
}

// Runs for any change the watcher reports, including a camera being plugged in, so the preview
// stops and comes back after the delay even when the selection is the same. Setting the camera
// already selected does not get here.
void SelectCameraWidgetImpl::onSelectedDeviceChanged() {
  setRunning(false);
  m_restartTimer->start();
  emit currentCameraChanged();
}

// May be called repeatedly with the same value: stopping without a listener and starting with one
// both return at once. A different camera is therefore picked up only if the old listener was
// removed first, as onSelectedDeviceChanged() does.
void SelectCameraWidgetImpl::setRunning(bool running) {
  if (!running) {
    if (!m_listener) return;
    // The member is not reset by hand; the tests of m_listener rely on the pointer clearing itself
    // when the object is deleted. The blank frame follows the deletion because the listener is
    // what feeds the viewport.
    delete m_listener.data();
    m_viewport->setFrame(av_media_kit::VideoFrame());
    return;
  }
  if (m_listener) return;
  const MediaDeviceIdentity& selected = m_watcher->selectedDevice();
  // Without a selected id no camera is opened, and the permission below is not requested either.
  if (selected.deviceId().isEmpty()) return;
  m_banner->refresh();
  const CameraListenerConfig config(CameraInfo(selected.deviceId(), selected.displayName()), QSize(1280, 720),
                                    av_media_kit::FrameRate::createFrom(25.0), true);
  m_listener = CameraListener::createFrom(config, this);
  // Connected before the listener joins the pool, so the first frame already reaches the viewport.
  connect(m_listener, &CameraListener::videoFrameReady, m_viewport, &CameraViewportWidget::setFrame);
  CameraPool::addCameraListener(m_listener);
}

SelectMicrophoneWidgetImpl::SelectMicrophoneWidgetImpl(QWidget* parent) : SelectMicrophoneWidget(parent) {
  m_watcher = new MicrophoneDevicesWatcher(this);
  m_title = new TitleLabel(2, this);
  m_banner = new ApplicationPermissionErrorBanner(ApplicationPermissionTarget::Microphone, this);
  m_bar = new SelectedMediaDeviceBar(m_watcher, this);
  m_levelMeter = new SignalLevelWidget(this);
  m_volumeSlider = new VolumeSlider(this);
  m_restartTimer = createRestartTimer(this);
  connect(m_watcher, &AbstractMediaDevicesWatcher::changed, this,
          &SelectMicrophoneWidgetImpl::onSelectedDeviceChanged);
  connect(m_volumeSlider, &VolumeSlider::volumeChanged, this, &SelectMicrophoneWidgetImpl::onVolumeSliderChanged);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_title);
  layout->addWidget(m_banner);
  layout->addWidget(m_bar);
  layout->addWidget(m_levelMeter);
  layout->addWidget(m_volumeSlider);
  // The slider got its initial value before it was connected, so the first title has to be set
  // here.
  updateTitleLabel();
}

const MediaDeviceIdentity& SelectMicrophoneWidgetImpl::currentMicrophone() const {
  return m_watcher->selectedDevice();
}

void SelectMicrophoneWidgetImpl::setCurrentMicrophone(const MediaDeviceIdentity& microphone) {
  m_watcher->setCurrentDevice(microphone);
}

// The slider is the only store of the gain, so what is read back is rounded to whole percents:
// setting 1.234 returns 1.23.
double SelectMicrophoneWidgetImpl::microphoneGain() const { return m_volumeSlider->volume(); }

void SelectMicrophoneWidgetImpl::setMicrophoneGain(double gain) { m_volumeSlider->setVolume(gain); }

void SelectMicrophoneWidgetImpl::onSelectedDeviceChanged() {
  // The tester received its device id on construction, so another device needs a new tester, which
  // the timer creates.
  if (m_tester) delete m_tester.data();
  m_restartTimer->start();
  emit currentMicrophoneChanged();
}

void SelectMicrophoneWidgetImpl::onVolumeSliderChanged() {
  // A new gain goes straight into the running tester, so dragging the slider does not interrupt
  // the level display.
  if (m_tester) m_tester->setVolume(m_volumeSlider->volume());
  updateTitleLabel();
  emit microphoneGainChanged();
}

void SelectMicrophoneWidgetImpl::updateTitleLabel() {
  m_title->setText(Msg::microphone() + QStringLiteral(" - ") + m_volumeSlider->volumeInFormattedPercent());
}

void SelectMicrophoneWidgetImpl::setRunning(bool running) {
  if (!running) {
    if (m_tester) delete m_tester.data();
    return;
  }
  if (m_tester) return;
  // Refreshed just before the microphone is opened, so a picker that is never visible does not
  // trigger the permission request.
  m_banner->refresh();
  m_tester = new AudioInputTester(m_watcher->selectedDevice().deviceId(), this);
  // Volume and connection are in place before start(), so the first level shown already follows
  // the slider.
  m_tester->setVolume(m_volumeSlider->volume());
  connect(m_tester, &AudioInputTester::signalLevelChanged, m_levelMeter, &SignalLevelWidget::setLevel);
  m_tester->start();
}

SelectVoiceSpeakerWidgetImpl::SelectVoiceSpeakerWidgetImpl(QWidget* parent) : SelectVoiceSpeakerWidget(parent) {
  m_watcher = new VoiceSpeakerDevicesWatcher(this);
  m_title = new TitleLabel(2, this);
  m_levelMeter = new SignalLevelWidget(this);
  m_bar = new SelectedMediaDeviceBar(m_watcher, this);
  m_testButton = new MButton(Glyphs::speaker(), this);
  m_testButton->setStyle(MButtonStyleLight::global());
  m_volumeSlider = new VolumeSlider(this);
  // The check box that setRunning() reads is created only on the next line. This order works
  // because the timer fires from the event loop, after the constructor has finished.
  m_restartTimer = createRestartTimer(this);
  m_duckingCheckBox = new MCheckBox(Msg::reduceOtherSounds(), this);
  connect(m_watcher, &AbstractMediaDevicesWatcher::changed, this,
          &SelectVoiceSpeakerWidgetImpl::onSelectedDeviceChanged);
  connect(m_volumeSlider, &VolumeSlider::volumeChanged, this, &SelectVoiceSpeakerWidgetImpl::onVolumeSliderChanged);
  connect(m_testButton, &MButton::clicked, this, &SelectVoiceSpeakerWidgetImpl::onTestButtonClicked);
  connect(m_duckingCheckBox, &MCheckBox::toggled, this, &SelectVoiceSpeakerWidgetImpl::onDuckingStatusChanged);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_title);
  auto* row = new QHBoxLayout();
  row->addWidget(m_bar);
  row->addWidget(m_testButton);
  layout->addLayout(row);
  layout->addWidget(m_levelMeter);
  layout->addWidget(m_volumeSlider);
  layout->addWidget(m_duckingCheckBox);
  updateTitleLabel();
}

double SelectVoiceSpeakerWidgetImpl::voiceSpeakerVolume() const { return m_volumeSlider->volume(); }

void SelectVoiceSpeakerWidgetImpl::setVoiceSpeakerVolume(double volume) { m_volumeSlider->setVolume(volume); }

const MediaDeviceIdentity& SelectVoiceSpeakerWidgetImpl::currentVoiceSpeaker() const {
  return m_watcher->selectedDevice();
}

void SelectVoiceSpeakerWidgetImpl::setCurrentVoiceSpeaker(const MediaDeviceIdentity& speaker) {
  m_watcher->setCurrentDevice(speaker);
}

bool SelectVoiceSpeakerWidgetImpl::isDuckingEnabled() const { return m_duckingCheckBox->isChecked(); }

// Goes through toggled(), which Qt emits only on a real change, so setting the present state
// neither restarts the test nor signals the host.
void SelectVoiceSpeakerWidgetImpl::setDuckingEnabled(bool enabled) { m_duckingCheckBox->setChecked(enabled); }

void SelectVoiceSpeakerWidgetImpl::removeTester() {
  if (!m_tester) return;
  delete m_tester.data();
  // With the tester gone no more levels arrive, and the meter would otherwise stay at the last
  // one.
  m_levelMeter->setLevel(0);
}

void SelectVoiceSpeakerWidgetImpl::onSelectedDeviceChanged() {
  removeTester();
  m_restartTimer->start();
  emit currentVoiceSpeakerChanged();
}

void SelectVoiceSpeakerWidgetImpl::onVolumeSliderChanged() {
  if (m_tester) m_tester->setVolume(m_volumeSlider->volume());
  updateTitleLabel();
  emit voiceSpeakerVolumeChanged();
}

void SelectVoiceSpeakerWidgetImpl::onTestButtonClicked() {
  // There is no tester while the picker is hidden or during the 500 ms after a change, and a click
  // then plays nothing.
  if (m_tester) m_tester->playTestSound();
}

void SelectVoiceSpeakerWidgetImpl::onDuckingStatusChanged() {
  // The ducking state is a constructor argument of the tester, so unlike the volume it takes
  // effect only with a new one.
  removeTester();
  m_restartTimer->start();
  emit duckingStatusChanged();
}

void SelectVoiceSpeakerWidgetImpl::updateTitleLabel() {
  m_title->setText(Msg::speaker() + QStringLiteral(" - ") + m_volumeSlider->volumeInFormattedPercent());
}

void SelectVoiceSpeakerWidgetImpl::setRunning(bool running) {
  if (!running) {
    removeTester();
    return;
  }
  if (m_tester) return;
  // Reads device and check box at this moment, which is why a change to either one removes the
  // tester and restarts the timer.
  m_tester = new AudioOutputTester(m_watcher->selectedDevice().deviceId(), 8000, 1, m_duckingCheckBox->isChecked(),
                                   this);
  m_tester->setVolume(m_volumeSlider->volume());
  connect(m_tester, &AudioOutputTester::signalLevelChanged, m_levelMeter, &SignalLevelWidget::setLevel);
  m_tester->start();
}

SelectNotificationSpeakerWidgetImpl::SelectNotificationSpeakerWidgetImpl(QWidget* parent)
    : SelectNotificationSpeakerWidget(parent) {
  m_watcher = new NotificationSpeakerDevicesWatcher(this);
  m_bar = new SelectedMediaDeviceBar(m_watcher, this);
  m_testButton = new MButton(Glyphs::speaker(), this);
  m_testButton->setStyle(MButtonStyleLight::global());
  connect(m_testButton, &MButton::clicked, this, &SelectNotificationSpeakerWidgetImpl::onTestButtonClicked);
  // Forwarded signal to signal: there is no running test to stop, so no slot or restart timer is
  // needed.
  connect(m_watcher, &AbstractMediaDevicesWatcher::changed, this,
          &SelectNotificationSpeakerWidget::currentNotificationSpeakerChanged);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new TitleLabel(2, Msg::notificationSoundDevice(), this));
  auto* row = new QHBoxLayout();
  row->addWidget(m_bar);
  row->addWidget(m_testButton);
  layout->addLayout(row);
}

const MediaDeviceIdentity& SelectNotificationSpeakerWidgetImpl::currentNotificationSpeaker() const {
  return m_watcher->selectedDevice();
}

void SelectNotificationSpeakerWidgetImpl::setCurrentNotificationSpeaker(const MediaDeviceIdentity& speaker) {
  m_watcher->setCurrentDevice(speaker);
}

void SelectNotificationSpeakerWidgetImpl::onTestButtonClicked() {
  // Going through global() registers the resources, which has to happen before the player opens
  // the path.
  const QString soundFile = Resources::global().testSoundResourceName();
  // By the watcher's rules this is "Default" or an output's description, not an id of the audio
  // layer used by the voice speaker picker.
  const QString device = m_watcher->selectedDevice().deviceId();
  qDebug().noquote() << "soundFilePathName:" << soundFile;
  qDebug().noquote() << "audioDeviceName:" << device;
  qDebug().noquote() << "volumeInPercent:" << 100;
  SoundEffectPlayer::play(soundFile, device, 100);
}

}  // namespace media_device_view_kit_impl

#include "views/media_device_view_kit/moc_SelectCameraWidget.cpp"
#include "views/media_device_view_kit/moc_SelectMicrophoneWidget.cpp"
#include "views/media_device_view_kit/moc_SelectNotificationSpeakerWidget.cpp"
#include "views/media_device_view_kit/moc_SelectVoiceSpeakerWidget.cpp"
#include "views/media_device_view_kit/impl/moc_SelectWidgetsImpl.cpp"
