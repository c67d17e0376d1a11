/*
 * Builds the page's controls and moves settings between them and the profile's
 * NotificationsConfig. Loading runs downwards: the page hands the profile to its sections, and the
 * pop-up section reads a config and passes it on to its duration box. Saving takes the same path,
 * with the pop-up section changing its own values in a freshly read config and storing the whole.
 * Edits travel upwards as changed signals until they reach the page's onOptionChanged. Reset feeds
 * the sections a default config in place of the stored one.
 */
#include "views/notification_player/impl/NotificationsOptionsPage.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "config/Profile.h"
#include "look/Glyphs.h"
#include "views/notification_player/impl/EventOptionsSections.h"
#include "views/notification_player/impl/NotificationsConfig.h"
#include "views/notification_player/impl/Texts.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MAccordion.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace notification_player_impl {

// --- NotificationShowDurationBox ---

NotificationShowDurationBox::NotificationShowDurationBox(QWidget* parent) : MGroupBox(parent) {
  setTitle(texts::notificationShowDuration());
  m_endlessCheckBox = new MCheckBox(texts::showNotificationsEndlessly(), this);
  m_leadInLabel = new MLabel(texts::showNotificationsFor(), this);
  m_secondsSpinBox = new MSpinBox(this);
  m_unitLabel = new MLabel(texts::seconds(), this);
  m_secondsSpinBox->setRange(MinDurationInSeconds, MaxDurationInSeconds);
  m_secondsSpinBox->setEditable(true);
  // For one toggle, slots run in the order they were connected, so listeners of changed run before
  // the timed controls are enabled or disabled. That does no harm to a save made from there,
  // because saveTo reads the check state and the number, not the enabled state.
  connect(m_endlessCheckBox, &MCheckBox::toggled, this, &NotificationShowDurationBox::changed);
  connect(m_endlessCheckBox, &MCheckBox::toggled, this, &NotificationShowDurationBox::adjustControls);
  connect(m_secondsSpinBox, &MSpinBox::valueChanged, this, &NotificationShowDurationBox::changed);
  // The toggled signal reports later changes only, so the first enabled state has to be set by
  // hand.
  adjustControls();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_endlessCheckBox);
  auto* row = new QHBoxLayout();
  row->setAlignment(Qt::AlignLeft);
  row->addWidget(m_leadInLabel, 0, Qt::AlignVCenter);
  row->addWidget(m_secondsSpinBox);
  row->addWidget(m_unitLabel, 0, Qt::AlignVCenter);
  layout->addLayout(row);
}

// The spin box and the two labels around it form one sentence, so they are enabled and disabled
// together. The number itself stays in the disabled box and comes back into use when the endless
// box is unchecked.
void NotificationShowDurationBox::adjustControls() {
  const bool isTimed = !m_endlessCheckBox->isChecked();
  m_leadInLabel->setEnabled(isTimed);
  m_secondsSpinBox->setEnabled(isTimed);
  m_unitLabel->setEnabled(isTimed);
}

void NotificationShowDurationBox::loadFrom(const NotificationsConfig& config) {
  m_endlessCheckBox->setChecked(config.isShowNotificationsEndlessly());
  // A stored 0 shows as 1 and a stored 2000000 as 1000000. The next saveTo writes the bounded
  // number, not the one that was stored.
  m_secondsSpinBox->setValue(
      qBound(MinDurationInSeconds, config.notificationShowDurationInSeconds(), MaxDurationInSeconds));
}

void NotificationShowDurationBox::saveTo(NotificationsConfig* config) const {
  config->setShowNotificationsEndlessly(m_endlessCheckBox->isChecked());
  config->setNotificationShowDurationInSeconds(m_secondsSpinBox->value());
}

// --- DesktopNotificationOptionsSectionWidget ---

DesktopNotificationOptionsSectionWidget::DesktopNotificationOptionsSectionWidget(QWidget* parent) : QWidget(parent) {
  const QString captions[4] = {texts::topLeft(), texts::topRight(), texts::bottomLeft(), texts::bottomRight()};
  // The index is the stored corner number, so captions, check boxes and Qt::Corner values must
  // keep the same order.
  for (int corner = 0; corner < 4; ++corner)
    m_cornerCheckBoxes[corner] = new MCheckBox(MCheckBox::RadioButton, captions[corner], this);
  m_showDurationBox = new NotificationShowDurationBox(this);

  auto* layout = new QVBoxLayout(this);
  auto* locationBox = new MGroupBox(texts::locationOnTheScreen(), this);
  auto* grid = new QGridLayout(locationBox);
  grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Corners fill the grid like the screen they stand for: 0 and 1 give row 0, columns 0 and 1,
  // while 2 and 3 give row 1. Adding a box to the grid also makes it a child of locationBox.
  for (int corner = 0; corner < 4; ++corner)
    grid->addWidget(m_cornerCheckBoxes[corner], corner / 2, corner % 2, Qt::AlignLeft);
  layout->addWidget(locationBox);
  // This must come after the grid is filled, since before that the boxes are still children of the
  // section and the loop would find none. The cast skips other children, such as the grid layout
  // itself.
  for (QObject* child : locationBox->children()) {
    if (auto* choice = qobject_cast<MCheckBox*>(child))
      connect(choice, &MCheckBox::toggled, this, &DesktopNotificationOptionsSectionWidget::changed);
  }
  connect(m_showDurationBox, &NotificationShowDurationBox::changed, this,
          &DesktopNotificationOptionsSectionWidget::changed);
  layout->addWidget(m_showDurationBox);
}

void DesktopNotificationOptionsSectionWidget::loadFrom(const Profile* profile) {
  loadFromConfig(NotificationsConfig::getFrom(profile));
}

void DesktopNotificationOptionsSectionWidget::loadFromConfig(const NotificationsConfig& config) {
  // The unsigned cast turns negative numbers into huge ones, so one comparison covers both ends:
  // -1 becomes 4294967295, is above 2, and selects box 3.
  const quint32 corner = quint32(config.notificationCorner());
  m_cornerCheckBoxes[corner <= 2 ? corner : 3]->setChecked(true);
  m_showDurationBox->loadFrom(config);
}

void DesktopNotificationOptionsSectionWidget::saveTo(Profile* profile) {
  // Starting from the stored section keeps the sound and per-status entries that other sections
  // edit; a config built from nothing would overwrite them with defaults.
  NotificationsConfig config = NotificationsConfig::getFrom(profile);
  // Bottom right is the fallback, so only the first three boxes are asked. The result is 0 to 3 in
  // every case, whatever number was stored before.
  int corner = 3;
  for (int candidate = 0; candidate < 3; ++candidate) {
    if (m_cornerCheckBoxes[candidate]->isChecked()) {
      corner = candidate;
      break;
    }
  }
  config.setNotificationCorner(corner);
  m_showDurationBox->saveTo(&config);
  config.saveTo(profile);
}

// --- NotificationsOptionsPage ---

NotificationsOptionsPage::NotificationsOptionsPage(OptionsWidget* optionsWidget) : OptionsPage(optionsWidget, nullptr) {
  m_newTextMessageSection = new NewTextMessageOptionsSectionWidget(this);
  m_nudgeSection = new NudgeNotificationOptionsSectionWidget(this);
  m_desktopNotificationSection = new DesktopNotificationOptionsSectionWidget(this);
  setTitle(texts::notifications());
  setIcon(Glyphs::bell());
  setResetEnabled(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const std::pair<QString, QWidget*> sections[] = {
      {texts::newTextMessageNotificationOptions(), m_newTextMessageSection},
      {texts::nudgeNotificationOptions(), m_nudgeSection},
      {texts::cornerAndDuration(), m_desktopNotificationSection},
  };
  // Each accordion is added directly above the section it controls. The sections already exist at
  // this point, because setTargetWidget needs the widget.
  for (const auto& [caption, section] : sections) {
    auto* accordion = new MAccordion(caption, this);
    accordion->setTargetWidget(section);
    layout->addWidget(accordion);
    layout->addWidget(section);
  }
  connect(m_newTextMessageSection, &NewTextMessageOptionsSectionWidget::changed, this,
          &NotificationsOptionsPage::onOptionChanged);
  connect(m_nudgeSection, &NudgeNotificationOptionsSectionWidget::changed, this,
          &NotificationsOptionsPage::onOptionChanged);
  connect(m_desktopNotificationSection, &DesktopNotificationOptionsSectionWidget::changed, this,
          &NotificationsOptionsPage::onOptionChanged);
  // Takes up the spare height, so the sections stay together at the top of the page.
  layout->addStretch();
}

// Relies on children() listing the accordions in the order the constructor created them, which is
// the order of its sections array. The sections are children too and are dropped by the cast.
QList<MAccordion*> NotificationsOptionsPage::accordions() const {
  QList<MAccordion*> result;
  for (QObject* child : children()) {
    if (auto* accordion = dynamic_cast<MAccordion*>(child)) result.append(accordion);
  }
  return result;
}

void NotificationsOptionsPage::load() {
  m_newTextMessageSection->loadFrom(profile());
  m_nudgeSection->loadFrom(profile());
  m_desktopNotificationSection->loadFrom(profile());
}

void NotificationsOptionsPage::save() {
  m_newTextMessageSection->saveTo(profile());
  m_nudgeSection->saveTo(profile());
  m_desktopNotificationSection->saveTo(profile());
}

// Changes the controls and does not write to the profile here. For the pop-up section the defaults
// mean top right, timed display and 15 seconds.
void NotificationsOptionsPage::reset() {
  // A section built from nothing holds exactly what a profile without stored settings shows.
  const NotificationsConfig defaults;
  m_newTextMessageSection->loadFromConfig(defaults);
  m_nudgeSection->loadFromConfig(defaults);
  m_desktopNotificationSection->loadFromConfig(defaults);
}

}  // namespace notification_player_impl

#include "views/notification_player/impl/moc_NotificationsOptionsPage.cpp"
