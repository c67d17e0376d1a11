#pragma once
// The options page "VoIP Settings": capture processing, the Opus encoder and the jitter buffer.
// Changes wait for Apply.
#include "options_widget/OptionsPage.h"

namespace voip_settings {

class AudioEncoderBox;
class AudioProcessingBox;
class JitterBufferBox;

class VoipOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit VoipOptionsPage(OptionsWidget* optionsWidget);

  void relayout();
  void load() override;
  void save() override;

  AudioEncoderBox* audioEncoderBox() const { return m_audioEncoderBox; }
  AudioProcessingBox* audioProcessingBox() const { return m_audioProcessingBox; }
  JitterBufferBox* jitterBufferBox() const { return m_jitterBufferBox; }

 private:
  AudioEncoderBox* m_audioEncoderBox;
  AudioProcessingBox* m_audioProcessingBox;
  JitterBufferBox* m_jitterBufferBox;
};

}  // namespace voip_settings
