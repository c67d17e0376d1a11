#pragma once
// The device panel under an intercom tool bar: an "Audio" page (speaker with volume and ducking,
// microphone with gain) and a "Video" page (camera), each read from the profile's sections and
// written back at every change. Only the page shown exists.
#include <QPointer>
#include <QWidget>

class MButtonBar;
class SelectCameraWidget;
class SelectMicrophoneWidget;
class SelectVoiceSpeakerWidget;
class ViewContext;

namespace intercom_view_kit_impl {

class AudioSettingsWidget : public QWidget {
 public:
  AudioSettingsWidget(ViewContext* context, QWidget* parent);

  SelectVoiceSpeakerWidget* speakerPicker() const { return m_speakerPicker; }
  SelectMicrophoneWidget* microphonePicker() const { return m_microphonePicker; }

  void onSelectedDeviceChanged();
  void saveToProfile();
  void loadFromProfile();

 private:
  ViewContext* m_context;
  SelectVoiceSpeakerWidget* m_speakerPicker;
  SelectMicrophoneWidget* m_microphonePicker;
  bool m_isLoading = false;
};

class VideoSettingsWidget : public QWidget {
 public:
  VideoSettingsWidget(ViewContext* context, QWidget* parent);

  SelectCameraWidget* cameraPicker() const { return m_cameraPicker; }

  void onSelectedDeviceChanged();
  void saveToProfile();
  void loadFromProfile();

 private:
  ViewContext* m_context;
  SelectCameraWidget* m_cameraPicker;
  bool m_isLoading = false;
};

class MoreOptionsWidget : public QWidget {
 public:
  MoreOptionsWidget(ViewContext* context, QWidget* parent);

  MButtonBar* pageSelector() const { return m_pageSelector; }
  AudioSettingsWidget* audioPage() const { return m_audioPage; }
  VideoSettingsWidget* videoPage() const { return m_videoPage; }

  // 0 audio, 1 video; any other index only lays out again.
  void setCurrentWidget(int index);
  void relayout();

 private:
  ViewContext* m_context;
  MButtonBar* m_pageSelector;
  QPointer<AudioSettingsWidget> m_audioPage;
  QPointer<VideoSettingsWidget> m_videoPage;
};

}  // namespace intercom_view_kit_impl
