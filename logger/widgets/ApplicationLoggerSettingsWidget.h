#pragma once
// The "Application Logger" group of the diagnostics options: console and file output, the
// severity threshold, size and number of log files (whole MiB), the wildcard event filter and a
// button that opens the log folder. It edits one ApplicationLoggerConfig: loadFromConfig() fills
// it, toConfig() reads it back, and changed() follows every edit.
#include "logger/ApplicationLoggerConfig.h"
#include "widgets/mgroup_box/MGroupBox.h"

class LogSeverityLabel;
class MButton;
class MCheckBox;
class MLabel;
class MSpinBox;
class QTextEdit;

class ApplicationLoggerSettingsWidget : public MGroupBox {
  Q_OBJECT

 public:
  // Shows the null configuration: both outputs off, Critical, one file of 1 MiB, no filter.
  explicit ApplicationLoggerSettingsWidget(QWidget* parent = nullptr);
  ~ApplicationLoggerSettingsWidget() override;

  // Sizes are shown in whole MiB (the rest is dropped); values outside the boxes are clamped.
  void loadFromConfig(const ApplicationLoggerConfig& config);
  // With an empty log folder, so that the logger keeps its default one.
  ApplicationLoggerConfig toConfig() const;

  LogSeverityLabel* severityLabel() const { return m_severityLabel; }
  MCheckBox* consoleSwitch() const { return m_consoleSwitch; }
  MCheckBox* fileSwitch() const { return m_fileSwitch; }
  MSpinBox* sizeBox() const { return m_sizeBox; }
  MSpinBox* countBox() const { return m_countBox; }
  MButton* folderButton() const { return m_folderButton; }
  MCheckBox* filterSwitch() const { return m_filterSwitch; }
  QTextEdit* filterText() const { return m_filterText; }

 signals:
  void changed();

 private slots:
  void openLogFolder();
  void onChanged();
  void adjustControls();

 private:
  void relayout();

  MLabel* m_severityCaption;
  LogSeverityLabel* m_severityLabel;
  MCheckBox* m_consoleSwitch;
  MCheckBox* m_fileSwitch;
  MLabel* m_sizeCaption;
  MSpinBox* m_sizeBox;
  MLabel* m_countCaption;
  MSpinBox* m_countBox;
  MButton* m_folderButton;
  MCheckBox* m_filterSwitch;
  QTextEdit* m_filterText;
};
