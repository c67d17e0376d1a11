/*
 * Gives the camera, microphone, voice speaker and notification speaker pickers their concrete
 * widgets, along with the widget that shows the camera picture. Each picker pairs a devices
 * watcher with a SelectedMediaDeviceBar, and the chosen device goes in and out through overrides
 * of its base class. The first three can be started and stopped, have a restart timer, and hold
 * the listening or testing object by a guarded pointer, which turns null if that object is
 * destroyed first. The notification speaker picker adds only a test button.
 */
#pragma once
#include <QImage>
#include <QPointer>

#include "media/audio_devices_test_kit/AudioInputTester.h"
#include "media/audio_devices_test_kit/AudioOutputTester.h"
#include "media/web_cam_kit/CameraListener.h"
#include "views/media_device_view_kit/SelectCameraWidget.h"
#include "views/media_device_view_kit/SelectMicrophoneWidget.h"
#include "views/media_device_view_kit/SelectNotificationSpeakerWidget.h"
#include "views/media_device_view_kit/SelectVoiceSpeakerWidget.h"

// Plain pointers to these types are all the header needs. The tester and listener types are
// included in full instead, because QPointer converts from QObject* down to the class and needs
// its definition.
class GreenTimer;
class MButton;
class MCheckBox;
class TitleLabel;

namespace media_device_view_kit_impl {

class ApplicationPermissionErrorBanner;
class CameraDevicesWatcher;
class MicrophoneDevicesWatcher;
class NotificationSpeakerDevicesWatcher;
class SelectedMediaDeviceBar;
class SignalLevelWidget;
class VoiceSpeakerDevicesWatcher;
class VolumeSlider;

// The last camera picture, stretched over the widget (a portrait one centred at full height).
class CameraViewportWidget : public QWidget {
 public:
  explicit CameraViewportWidget(QWidget* parent);

  // A reference to the widget's own image, not a snapshot; copying the QImage is cheap, as its
  // pixels are shared until one side changes.
  const QImage& picture() const { return m_picture; }
  void setFrame(const av_media_kit::VideoFrame& frame);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Layouts ask heightForWidth() only when this is true; otherwise they would go by the size hints
  // alone.
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Null, 0 by 0, until a frame has been set, so a ratio taken from its size needs a guard.
  QImage m_picture;
};

class SelectCameraWidgetImpl : public SelectCameraWidget {
  Q_OBJECT

 public:
  explicit SelectCameraWidgetImpl(QWidget* parent);

  // The class declares no identity field, so the reference must lead to storage elsewhere that
  // outlives the call; an identity built in the body would dangle.
  const MediaDeviceIdentity& currentCamera() const override;
  void setCurrentCamera(const MediaDeviceIdentity& camera) override;

  CameraDevicesWatcher* watcher() const { return m_watcher; }
  // The raw pointer handed out no longer follows the listener's life: test it for null, and fetch
  // it anew instead of storing it.
  CameraListener* listener() const { return m_listener; }
  CameraViewportWidget* viewport() const { return m_viewport; }
  ApplicationPermissionErrorBanner* banner() const { return m_banner; }
  GreenTimer* restartTimer() const { return m_restartTimer; }

  void setRunning(bool running);

 private:
  void onSelectedDeviceChanged();

  // The raw pointers have no default values, so the constructor must set each before anything
  // reads it; m_listener alone starts out null.
  CameraDevicesWatcher* m_watcher;
  QPointer<CameraListener> m_listener;
  SelectedMediaDeviceBar* m_bar;
  CameraViewportWidget* m_viewport;
  ApplicationPermissionErrorBanner* m_banner;
  GreenTimer* m_restartTimer;
};

class SelectMicrophoneWidgetImpl : public SelectMicrophoneWidget {
  Q_OBJECT

 public:
  explicit SelectMicrophoneWidgetImpl(QWidget* parent);

  const MediaDeviceIdentity& currentMicrophone() const override;
  void setCurrentMicrophone(const MediaDeviceIdentity& microphone) override;
  double microphoneGain() const override;
  void setMicrophoneGain(double gain) override;

  MicrophoneDevicesWatcher* watcher() const { return m_watcher; }
  AudioInputTester* tester() const { return m_tester; }
  TitleLabel* title() const { return m_title; }
  SignalLevelWidget* levelMeter() const { return m_levelMeter; }
  VolumeSlider* volumeSlider() const { return m_volumeSlider; }
  ApplicationPermissionErrorBanner* banner() const { return m_banner; }
  GreenTimer* restartTimer() const { return m_restartTimer; }

  void setRunning(bool running);

 private:
  void onSelectedDeviceChanged();
  void onVolumeSliderChanged();
  void updateTitleLabel();

  MicrophoneDevicesWatcher* m_watcher;
  QPointer<AudioInputTester> m_tester;
  TitleLabel* m_title;
  ApplicationPermissionErrorBanner* m_banner;
  SelectedMediaDeviceBar* m_bar;
  SignalLevelWidget* m_levelMeter;
  VolumeSlider* m_volumeSlider;
  GreenTimer* m_restartTimer;
};

class SelectVoiceSpeakerWidgetImpl : public SelectVoiceSpeakerWidget {
  Q_OBJECT

 public:
  explicit SelectVoiceSpeakerWidgetImpl(QWidget* parent);

  double voiceSpeakerVolume() const override;
  void setVoiceSpeakerVolume(double volume) override;
  const MediaDeviceIdentity& currentVoiceSpeaker() const override;
  void setCurrentVoiceSpeaker(const MediaDeviceIdentity& speaker) override;
  bool isDuckingEnabled() const override;
  void setDuckingEnabled(bool enabled) override;

  VoiceSpeakerDevicesWatcher* watcher() const { return m_watcher; }
  AudioOutputTester* tester() const { return m_tester; }
  TitleLabel* title() const { return m_title; }
  SignalLevelWidget* levelMeter() const { return m_levelMeter; }
  VolumeSlider* volumeSlider() const { return m_volumeSlider; }
  MButton* testButton() const { return m_testButton; }
  MCheckBox* duckingCheckBox() const { return m_duckingCheckBox; }
  GreenTimer* restartTimer() const { return m_restartTimer; }

  void setRunning(bool running);

 private:
  void onSelectedDeviceChanged();
  void onVolumeSliderChanged();
  void onTestButtonClicked();
  void onDuckingStatusChanged();
  void updateTitleLabel();
  // Deleting the tester clears m_tester by itself; after deleteLater() the pointer stays set until
  // the event loop has carried out the deletion.
  void removeTester();

  VoiceSpeakerDevicesWatcher* m_watcher;
  QPointer<AudioOutputTester> m_tester;
  TitleLabel* m_title;
  SignalLevelWidget* m_levelMeter;
  SelectedMediaDeviceBar* m_bar;
  MButton* m_testButton;
  VolumeSlider* m_volumeSlider;
  GreenTimer* m_restartTimer;
  MCheckBox* m_duckingCheckBox;
};

// With no tester field, level meter or setRunning(), this picker keeps nothing between clicks
// besides its watcher and widgets.
class SelectNotificationSpeakerWidgetImpl : public SelectNotificationSpeakerWidget {
  Q_OBJECT

 public:
  explicit SelectNotificationSpeakerWidgetImpl(QWidget* parent);

  const MediaDeviceIdentity& currentNotificationSpeaker() const override;
  void setCurrentNotificationSpeaker(const MediaDeviceIdentity& speaker) override;

  NotificationSpeakerDevicesWatcher* watcher() const { return m_watcher; }
  MButton* testButton() const { return m_testButton; }

 private:
  void onTestButtonClicked();

  NotificationSpeakerDevicesWatcher* m_watcher;
  SelectedMediaDeviceBar* m_bar;
  MButton* m_testButton;
};

}  // namespace media_device_view_kit_impl
