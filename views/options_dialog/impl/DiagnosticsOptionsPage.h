#pragma once
// The "Diagnostics" page: the logger's settings and the voice, screen sharing and video echo
// switches of the application. Every change is stored at once.
#include "options_widget/OptionsPage.h"

class ApplicationLoggerSettingsWidget;
class MCheckBox;
class TitleLabel;

namespace options_dialog_impl {

class DiagnosticsOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit DiagnosticsOptionsPage(OptionsWidget* optionsWidget);
  ~DiagnosticsOptionsPage() override;

  void load() override;
  void save() override;

  ApplicationLoggerSettingsWidget* loggerSettingsWidget() const { return m_loggerSettingsWidget; }
  MCheckBox* voiceEchoCheckBox() const { return m_voiceEchoCheckBox; }
  MCheckBox* screenSharingEchoCheckBox() const { return m_screenSharingEchoCheckBox; }
  MCheckBox* videoEchoCheckBox() const { return m_videoEchoCheckBox; }

 private:
  void connectControls();
  void layoutControls();

  ApplicationLoggerSettingsWidget* m_loggerSettingsWidget;
  TitleLabel* m_echoHeading;
  MCheckBox* m_voiceEchoCheckBox;
  MCheckBox* m_screenSharingEchoCheckBox;
  MCheckBox* m_videoEchoCheckBox;
};

}  // namespace options_dialog_impl
