#include "logger/widgets/ApplicationLoggerSettingsWidget.h"

#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "logger/ApplicationLogger.h"
#include "logger/widgets/LogSeverityLabel.h"
#include "logger/widgets/impl/Msg.h"
#include "look/DpiInfo.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace Msg = logger_widgets_impl::Msg;

namespace {

constexpr qint64 kBytesPerMiB = 1024LL * 1024;
constexpr int kMaxWidthInDip = 800;
constexpr int kFilterTextMinWidthInDip = 50;
constexpr int kFilterSpacing = 10;

// The boxes hold exactly the configuration's ranges, so that whatever they show is a value the
// configuration keeps as it is.
void setUpFileBox(MSpinBox* box, int minimum, int maximum) {
  box->setRange(minimum, maximum);
  box->setSingleStep(1);
}

// The null configuration (what a failed decoding gives) holds zeros: shown as the minimum without
// the box's warning about a caller's out-of-range value.
void showClamped(MSpinBox* box, qint64 value) {
  box->setValue(int(std::clamp<qint64>(value, box->minimum(), box->maximum())));
}

}  // namespace

ApplicationLoggerSettingsWidget::ApplicationLoggerSettingsWidget(QWidget* parent)
    : MGroupBox(Msg::application_logger(), parent),
      m_severityCaption(new MLabel(Msg::log_severity(), this)),
      m_severityLabel(new LogSeverityLabel(this)),
      m_consoleSwitch(new MCheckBox(Msg::write_logs_to_system_console(), this)),
      m_fileSwitch(new MCheckBox(Msg::write_logs_to_log_file(), this)),
      m_sizeCaption(new MLabel(Msg::max_size_of_log_file(), this)),
      m_sizeBox(new MSpinBox(this)),
      m_countCaption(new MLabel(Msg::max_number_of_log_files(), this)),
      m_countBox(new MSpinBox(this)),
      m_folderButton(new MButton(Msg::open_log_folder(), this)),
      m_filterSwitch(new MCheckBox(Msg::enable_log_event_filter(), this)),
      m_filterText(new QTextEdit(this)) {
  const DpiInfo dpi(this);
  setMaximumWidth(dpi.dipToLogicalX(kMaxWidthInDip));

  setUpFileBox(m_sizeBox, int(ApplicationLoggerConfig::MinLogFileSizeInBytes / kBytesPerMiB),
               int(ApplicationLoggerConfig::MaxLogFileSizeInBytes / kBytesPerMiB));
  setUpFileBox(m_countBox, ApplicationLoggerConfig::MinLogFilesNumber, ApplicationLoggerConfig::MaxLogFilesNumber);
  m_folderButton->setStyle(MButtonStyleBase::global());
  m_filterText->setAcceptRichText(false);
  m_filterText->setMinimumWidth(dpi.dipToLogicalX(kFilterTextMinWidthInDip));

  // Before the connections: the first look is not an edit.
  loadFromConfig(ApplicationLoggerConfig());

  connect(m_severityLabel, &LogSeverityLabel::changed, this, &ApplicationLoggerSettingsWidget::onChanged);
  connect(m_consoleSwitch, &MCheckBox::toggled, this, &ApplicationLoggerSettingsWidget::onChanged);
  connect(m_fileSwitch, &MCheckBox::toggled, this, &ApplicationLoggerSettingsWidget::onChanged);
  connect(m_sizeBox, &MSpinBox::valueChanged, this, &ApplicationLoggerSettingsWidget::onChanged);
  connect(m_countBox, &MSpinBox::valueChanged, this, &ApplicationLoggerSettingsWidget::onChanged);
  connect(m_folderButton, &MButton::clicked, this, &ApplicationLoggerSettingsWidget::openLogFolder);
  connect(m_filterSwitch, &MCheckBox::toggled, this, &ApplicationLoggerSettingsWidget::onChanged);
  connect(m_filterText, &QTextEdit::textChanged, this, &ApplicationLoggerSettingsWidget::onChanged);

  adjustControls();
  relayout();
}

ApplicationLoggerSettingsWidget::~ApplicationLoggerSettingsWidget() = default;

void ApplicationLoggerSettingsWidget::loadFromConfig(const ApplicationLoggerConfig& config) {
  m_consoleSwitch->setChecked(config.writeLogEventsToSystemConsole());
  m_fileSwitch->setChecked(config.writeLogEventsToLogFile());
  m_severityLabel->setLogSeverity(config.logSeverity());
  showClamped(m_sizeBox, config.logFileMaximumSizeInBytes() / kBytesPerMiB);
  showClamped(m_countBox, config.logFilesMaximumNumber());
  m_filterSwitch->setChecked(config.isLogFilterEnabled());
  m_filterText->setPlainText(config.logEventFilterConfig());
}

ApplicationLoggerConfig ApplicationLoggerSettingsWidget::toConfig() const {
  return ApplicationLoggerConfig(m_consoleSwitch->isChecked(), m_fileSwitch->isChecked(),
                                 m_severityLabel->logSeverity(), qint64(m_sizeBox->value()) * kBytesPerMiB,
                                 m_countBox->value(), m_filterSwitch->isChecked(), m_filterText->toPlainText(),
                                 QString());
}

void ApplicationLoggerSettingsWidget::openLogFolder() {
  const QString path = ApplicationLogger::global()->logDir().absolutePath();
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ApplicationLoggerSettingsWidget::onChanged() {
  adjustControls();
  emit changed();
}

void ApplicationLoggerSettingsWidget::adjustControls() {
  m_filterText->setEnabled(m_filterSwitch->isChecked());
  const bool isFileOn = m_fileSwitch->isChecked();
  m_sizeBox->setEnabled(isFileOn);
  m_countBox->setEnabled(isFileOn);
}

void ApplicationLoggerSettingsWidget::relayout() {
  delete layout();

  auto* severityRow = new QHBoxLayout;
  severityRow->addWidget(m_severityCaption, 0, Qt::AlignLeft | Qt::AlignVCenter);
  severityRow->addWidget(m_severityLabel, 1, Qt::AlignVCenter);
  severityRow->addStretch(1);

  auto* fileGrid = new QGridLayout;
  fileGrid->addWidget(m_sizeCaption, 0, 0);
  fileGrid->addWidget(m_sizeBox, 0, 1);
  fileGrid->addWidget(m_countCaption, 1, 0);
  fileGrid->addWidget(m_countBox, 1, 1);
  fileGrid->addWidget(m_folderButton, 2, 0);
  fileGrid->setColumnStretch(2, 1);

  auto* outputBlock = new QVBoxLayout;
  outputBlock->addLayout(severityRow);
  outputBlock->addWidget(m_consoleSwitch);
  outputBlock->addWidget(m_fileSwitch);
  outputBlock->addLayout(fileGrid);
  outputBlock->addStretch();

  auto* column = new QVBoxLayout(this);
  column->addLayout(outputBlock);
  column->addSpacing(kFilterSpacing);
  column->addWidget(m_filterSwitch);
  column->addWidget(m_filterText);
  column->addStretch();
}

#include "logger/widgets/moc_ApplicationLoggerSettingsWidget.cpp"
