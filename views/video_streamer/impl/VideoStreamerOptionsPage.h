#pragma once
// The profile's camera streamer settings: which implementation streams and, for the experimental
// one, the codec, frame rate and resolution, with an estimate of the resulting bit rate.
#include "options_widget/OptionsPage.h"
#include "views/video_streamer/impl/VideoStreamerConfig.h"
#include "widgets/mlabel/MLabel.h"

class MCheckBox;
class QSlider;

namespace video_streamer_impl {

// A clickable label that holds one coding format and shows its name.
class VideoCodecLabel : public MLabel {
  Q_OBJECT

 public:
  explicit VideoCodecLabel(QWidget* parent = nullptr);

  VideoCodingFormat videoCodingFormat() const { return m_videoCodingFormat; }
  void setVideoCodingFormat(VideoCodingFormat format);

 private:
  VideoCodingFormat m_videoCodingFormat = VideoCodingFormat::H264;
};

class VideoStreamerOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit VideoStreamerOptionsPage(OptionsWidget* optionsWidget);

  void adjustControls() override;
  void load() override;
  void save() override;
  void reset() override;

  MCheckBox* implementationSwitch() const { return m_implementationSwitch; }
  VideoCodecLabel* codecLabel() const { return m_codecLabel; }
  MLabel* useCodecLabel() const { return m_useCodecLabel; }
  MLabel* frameRateText() const { return m_frameRateText; }
  QSlider* frameRateSlider() const { return m_frameRateSlider; }
  MLabel* resolutionText() const { return m_resolutionText; }
  QSlider* resolutionSlider() const { return m_resolutionSlider; }
  MLabel* bitRateText() const { return m_bitRateText; }

  static const QString& codecMenuTitle();

 private slots:
  void onCodecLabelClicked();

 private:
  void loadFrom(const VideoStreamerConfig& config);

  MCheckBox* m_implementationSwitch;
  MLabel* m_useCodecLabel;
  VideoCodecLabel* m_codecLabel;
  MLabel* m_frameRateText;
  QSlider* m_frameRateSlider;
  MLabel* m_resolutionText;
  QSlider* m_resolutionSlider;
  MLabel* m_bitRateText;
};

}  // namespace video_streamer_impl
