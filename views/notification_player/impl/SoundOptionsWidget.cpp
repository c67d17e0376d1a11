/*
 * Edits the sound of one event type: volume, optional own file and a test button. Values come in
 * through loadFromConfig and go out through toConfig, which also feeds the test playback, so a
 * test uses what the controls show and not what is stored. Every control change passes through
 * onChanged, which refreshes the dependent controls and then tells the listeners. The file chooser
 * is shared by all instances and can be replaced.
 */
#include "views/notification_player/impl/SoundOptionsWidget.h"

#include <QBoxLayout>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "config/Profile.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "options_widget/OptionsPage.h"
#include "views/notification_player/impl/SoundPlayer.h"
#include "views/notification_player/impl/Texts.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"

namespace notification_player_impl {

namespace {
constexpr int kMaxWidthInDip = 180;

// Empty: the system's file dialog.
SoundOptionsWidget::FileChooser& soundOptionsFileChooser() {
  static SoundOptionsWidget::FileChooser chooser;
  return chooser;
}

bool isExistingFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }
}  // namespace

SoundOptionsWidget::SoundOptionsWidget(const EventType& eventType, QWidget* parent)
    : QWidget(parent), m_eventType(eventType) {
  m_volumeLabel = new MLabel(this);
  m_testButton = new MButton(Glyphs::speaker(), this);
  m_volumeSlider = new QSlider(Qt::Horizontal, this);
  // The slider bounds what it is given, so a stored volume of 150 shows, plays and saves as 100.
  m_volumeSlider->setRange(0, 100);
  m_customSoundCheckBox = new MCheckBox(texts::customSound(), this);
  m_browseButton = new MButton(Glyphs::browseFiles(), this);
  m_pathField = new QLineEdit(this);
  m_pathField->setPlaceholderText(texts::customSoundFilePath());
  m_hintLabel = new QLabel(this);

  m_testButton->setStyle(MButtonStyleLight::global());
  m_browseButton->setStyle(MButtonStyleLight::global());
  m_hintLabel->setWordWrap(true);
  setMaximumWidth(DpiInfo(this).dipToLogicalX(kMaxWidthInDip));

  auto* layout = new QVBoxLayout(this);
  auto* volumeRow = new QHBoxLayout();
  volumeRow->addWidget(m_volumeLabel);
  volumeRow->addStretch();
  volumeRow->addWidget(m_testButton);
  layout->addLayout(volumeRow);
  layout->addWidget(m_volumeSlider);
  auto* customRow = new QHBoxLayout();
  customRow->addWidget(m_customSoundCheckBox);
  customRow->addStretch();
  customRow->addWidget(m_browseButton);
  layout->addLayout(customRow);
  layout->addWidget(m_pathField);
  layout->addWidget(m_hintLabel);

  connect(m_testButton, &MButton::clicked, this, &SoundOptionsWidget::onTestButtonClicked);
  connect(m_browseButton, &MButton::clicked, this, &SoundOptionsWidget::onBrowseButtonClicked);
  connect(m_volumeSlider, &QSlider::valueChanged, this, &SoundOptionsWidget::onChanged);
  connect(m_customSoundCheckBox, &MCheckBox::toggled, this, &SoundOptionsWidget::onChanged);
  connect(m_pathField, &QLineEdit::textChanged, this, &SoundOptionsWidget::onChanged);
  // The label text, enabled states and hint depend on control values, and no signal has fired yet
  // to set them.
  adjustControls();
}

// Applies to every instance from its next browse on. Passing an empty function brings the system
// dialog back.
void SoundOptionsWidget::setFileChooser(FileChooser chooser) { soundOptionsFileChooser() = std::move(chooser); }

void SoundOptionsWidget::loadFrom(const Profile* profile) { loadFromConfig(NotificationsConfig::getFrom(profile)); }

// There is no explicit refresh: a setter that alters its control fires onChanged, and one that
// alters nothing leaves the display already right.
void SoundOptionsWidget::loadFromConfig(const NotificationsConfig& config) {
  const SoundOptionsConfig options = config.soundOptionsConfig(m_eventType);
  m_volumeSlider->setValue(options.volumeInPercent());
  m_customSoundCheckBox->setChecked(options.isUseCustomSoundFileEnabled());
  m_pathField->setText(options.customSoundFilePathName().trimmed());
}

// The path is included even while the custom sound is unchecked, so switching it off does not lose
// the file. Spaces around the path are dropped.
SoundOptionsConfig SoundOptionsWidget::toConfig() const {
  return SoundOptionsConfig(m_eventType, m_volumeSlider->value(), m_customSoundCheckBox->isChecked(),
                            m_pathField->text().trimmed());
}

void SoundOptionsWidget::saveTo(Profile* profile) {
  // Only this event type's entry is replaced; the rest of the section is written back as it was
  // read.
  NotificationsConfig config = NotificationsConfig::getFrom(profile);
  config.setSoundOptionsConfig(toConfig());
  config.saveTo(profile);
}

QString SoundOptionsWidget::chosenSoundFile() const {
  return SoundPlayer::soundFilePathName(toConfig());
}

void SoundOptionsWidget::onTestButtonClicked() {
  const Profile* profile = nullptr;
  // Looks upwards for the nearest enclosing options page, so the widget needs no profile of its
  // own and may sit at any depth inside the page.
  for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (auto* page = qobject_cast<OptionsPage*>(ancestor)) {
      profile = page->profile();
      break;
    }
  }
  // Outside a page there is no profile to take the speaker from: the default output plays it.
  SoundPlayer::play(profile, chosenSoundFile(), m_volumeSlider->value());
}

void SoundOptionsWidget::onBrowseButtonClicked() {
  const QString current = m_pathField->text().trimmed();
  // The dialog opens in the folder of the current file, so /music/ding.wav gives /music. An empty
  // path, a folder or a missing file gives the home folder.
  const QString startDir = isExistingFile(current) ? QFileInfo(current).absolutePath() : QDir::homePath();
  const QString filter = texts::soundFiles() + QStringLiteral(" (*.wav *.wave);;") + texts::anyFiles() +
                         QStringLiteral(" (*.*)");
  const QString caption = texts::chooseSoundFileCaption();
  const QString startPath = QDir(startDir).absolutePath();
  const FileChooser& chooser = soundOptionsFileChooser();
  const QString chosen = chooser ? chooser(this, caption, startPath, filter)
                                 : QFileDialog::getOpenFileName(this, caption, startPath, filter);
  // An empty result means the dialog was cancelled; the old path stays and nothing is played.
  if (chosen.isEmpty()) return;
  // The field must be set before the test, because the test reads its file from the field.
  // Choosing the same file again changes no text and emits no signal, but still plays it.
  m_pathField->setText(chosen);
  onTestButtonClicked();
}

void SoundOptionsWidget::onChanged() {
  // Runs before the signal, so listeners find the label and hint already matching the new values.
  adjustControls();
  emit changed();
}

void SoundOptionsWidget::adjustControls() {
  m_volumeLabel->setText(texts::soundVolume() + QStringLiteral(": ") + QString::number(m_volumeSlider->value()) +
                         QStringLiteral("%"));
  const bool isCustom = m_customSoundCheckBox->isChecked();
  m_pathField->setEnabled(isCustom);
  m_browseButton->setEnabled(isCustom);
  // A hint appears only while the custom sound is on: one text for an empty path, another for a
  // path that is not an existing file. A folder counts as not found.
  QString hint;
  if (isCustom) {
    const QString path = m_pathField->text().trimmed();
    if (path.isEmpty())
      hint = texts::chooseSoundFileHint();
    else if (!QFileInfo(path).isFile())
      hint = texts::fileNotFound();
  }
  // The hint goes into rich text, so it is escaped to keep characters such as < or & from being
  // read as markup.
  if (hint.isEmpty())
    m_hintLabel->clear();
  else
    m_hintLabel->setText(QStringLiteral("<span style=\"color: red;\">") + hint.toHtmlEscaped() +
                         QStringLiteral("</span>"));
}

}  // namespace notification_player_impl

#include "views/notification_player/impl/moc_SoundOptionsWidget.cpp"
