/*
 * Builds the two option sections for new messages and nudges, each with its sound options and a
 * group box of check boxes per online presence status. Both sections share the templates at the
 * top, which create, lay out and find the boxes. No list of boxes is kept: the section's child
 * objects are the list, so the order of creation decides the order on screen. Values go from the
 * profile's NotificationsConfig into the boxes and back, and any change in a box or the sound
 * options comes out as the section's changed signal.
 */
#include "views/notification_player/impl/EventOptionsSections.h"

#include <QBoxLayout>
#include <QDebug>
#include <QGridLayout>

#include "config/Profile.h"
#include "look/DpiInfo.h"
#include "view_util/ViewUtilResources.h"
#include "views/notification_player/impl/SoundOptionsWidget.h"
#include "views/notification_player/impl/Texts.h"
#include "widgets/mcheck_box/MCheckBox.h"

namespace notification_player_impl {

namespace {
constexpr int kSectionSpacingInDip = 20;

QString boxTitle(const PresenceStatus& status) {
  return QStringLiteral(" ") + status.displayName() + QStringLiteral(" ");
}

// Sound options first, then one box per online status, two to a row.
template <typename Box, typename Section>
void buildEventSection(Section* section, SoundOptionsWidget* soundOptions) {
  QObject::connect(soundOptions, &SoundOptionsWidget::changed, section, &Section::changed);
  for (const PresenceStatus& status : PresenceStatus::all()) {
    // Offline gets no box. The loadFromConfig methods skip the same statuses; if the two tests
    // differed, a load would log a missing box or leave one unfilled.
    if (!status.isOnline()) continue;
    // The section as parent is what makes the box turn up in children() below and in boxesOf.
    auto* box = new Box(status, section);
    QObject::connect(box, &Box::changed, section, &Section::changed);
  }
  auto* grid = new QGridLayout(section);
  grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  grid->setSpacing(DpiInfo(section).dipToLogicalY(kSectionSpacingInDip));
  int index = 0;
  // Children come in the order they were made. The sound options exist before this function runs
  // and take row 0, column 0; the first box gets row 0, column 1, the second row 1, column 0. With
  // four boxes the last index is 4, which is row 2, column 0.
  for (QObject* child : section->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // The grid layout is itself a child of the section but not a widget, so it is passed over.
    if (!widget) continue;
    grid->addWidget(widget, index / 2, index % 2, Qt::AlignLeft);
    ++index;
  }
}

// Looks at direct children only and returns them in order of creation. The sound options and the
// layout fail the cast and are left out.
template <typename Box>
QList<Box*> boxesOf(const QWidget* section) {
  QList<Box*> boxes;
  for (QObject* child : section->children()) {
    if (auto* box = qobject_cast<Box*>(child)) boxes.append(box);
  }
  return boxes;
}

// Asks each box for the status in its config, which is the one it was made with. Returns null when
// no box has that status, as for an offline one.
template <typename Box>
Box* boxOf(const QWidget* section, const PresenceStatus& status) {
  for (Box* box : boxesOf<Box>(section)) {
    if (box->toConfig().presenceStatus() == status) return box;
  }
  return nullptr;
}
}  // namespace

// --- NewMessageNotificationGroupBox ---

NewMessageNotificationGroupBox::NewMessageNotificationGroupBox(const PresenceStatus& presenceStatus, QWidget* parent)
    : MGroupBox(boxTitle(presenceStatus), parent), m_presenceStatus(presenceStatus) {
  m_playSoundCheckBox = new MCheckBox(texts::playSound(), this);
  m_showNotificationCheckBox = new MCheckBox(texts::showNotification(), this);
  setIcon(ViewUtilResources::global().presenceStatusIcon(presenceStatus));
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->addWidget(m_playSoundCheckBox);
  layout->addWidget(m_showNotificationCheckBox);
  connectControls();
}

void NewMessageNotificationGroupBox::connectControls() {
  connect(m_playSoundCheckBox, &MCheckBox::toggled, this, &NewMessageNotificationGroupBox::onChanged);
  connect(m_showNotificationCheckBox, &MCheckBox::toggled, this, &NewMessageNotificationGroupBox::onChanged);
}

// Drops the new state that toggled carries; listeners learn that something changed and read the
// values through toConfig.
void NewMessageNotificationGroupBox::onChanged() { emit changed(); }

// The check boxes are already wired to changed, so a load that toggles one is reported just like a
// click by the user.
void NewMessageNotificationGroupBox::loadFromConfig(const NewTextMessageEventConfig& config) {
  m_playSoundCheckBox->setChecked(config.isPlaySoundEnabled());
  m_showNotificationCheckBox->setChecked(config.isShowNotificationEnabled());
}

// The status comes from construction, not from the config last loaded, so a box cannot end up
// saving under another status.
NewTextMessageEventConfig NewMessageNotificationGroupBox::toConfig() const {
  return NewTextMessageEventConfig(m_presenceStatus, m_playSoundCheckBox->isChecked(),
                                   m_showNotificationCheckBox->isChecked());
}

// --- NudgeNotificationGroupBox ---

NudgeNotificationGroupBox::NudgeNotificationGroupBox(const PresenceStatus& presenceStatus, QWidget* parent)
    : MGroupBox(boxTitle(presenceStatus), parent), m_presenceStatus(presenceStatus) {
  m_playSoundCheckBox = new MCheckBox(texts::playSound(), this);
  m_showNotificationCheckBox = new MCheckBox(texts::showNotification(), this);
  m_shakeWindowCheckBox = new MCheckBox(texts::shakeWindow(), this);
  setIcon(ViewUtilResources::global().presenceStatusIcon(presenceStatus));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_playSoundCheckBox);
  layout->addWidget(m_showNotificationCheckBox);
  layout->addWidget(m_shakeWindowCheckBox);
  // The signals are joined directly, without a slot in between as in the message box; a further
  // check box has to be added to this list, to loadFromConfig and to toConfig.
  for (MCheckBox* box : {m_playSoundCheckBox, m_showNotificationCheckBox, m_shakeWindowCheckBox})
    connect(box, &MCheckBox::toggled, this, &NudgeNotificationGroupBox::changed);
}

void NudgeNotificationGroupBox::loadFromConfig(const NudgeEventConfig& config) {
  m_playSoundCheckBox->setChecked(config.isPlaySoundEnabled());
  m_showNotificationCheckBox->setChecked(config.isShowNotificationEnabled());
  m_shakeWindowCheckBox->setChecked(config.isShakeWindowEnabled());
}

NudgeEventConfig NudgeNotificationGroupBox::toConfig() const {
  return NudgeEventConfig(m_presenceStatus, m_playSoundCheckBox->isChecked(), m_showNotificationCheckBox->isChecked(),
                          m_shakeWindowCheckBox->isChecked());
}

// --- NewTextMessageOptionsSectionWidget ---

NewTextMessageOptionsSectionWidget::NewTextMessageOptionsSectionWidget(QWidget* parent) : QWidget(parent) {
  // Has to be made before the boxes, because the first child takes the first cell of the grid.
  m_soundOptionsWidget = new SoundOptionsWidget(EventType::NewTextMessage, this);
  buildEventSection<NewMessageNotificationGroupBox>(this, m_soundOptionsWidget);
}

void NewTextMessageOptionsSectionWidget::loadFrom(const Profile* profile) {
  loadFromConfig(NotificationsConfig::getFrom(profile));
}

void NewTextMessageOptionsSectionWidget::loadFromConfig(const NotificationsConfig& config) {
  m_soundOptionsWidget->loadFromConfig(config);
  for (const PresenceStatus& status : PresenceStatus::all()) {
    if (!status.isOnline()) continue;
    // The config is asked for each status separately, and a missing box is logged without stopping
    // the others from loading.
    if (NewMessageNotificationGroupBox* box = findBoxByPresenceStatus(status))
      box->loadFromConfig(config.newTextMessageEventConfig(status));
    else
      qCritical().noquote() << "Cannot find OnNewMessageNotificationGroupBox by presenceStatus:" << status.name();
  }
}

void NewTextMessageOptionsSectionWidget::saveTo(Profile* profile) {
  m_soundOptionsWidget->saveTo(profile);
  // Read only after the sound options have saved. A copy taken earlier would lack their values,
  // and saving it would put the old ones back.
  NotificationsConfig config = NotificationsConfig::getFrom(profile);
  // Replaces the entries of the statuses that have a box; the rest of the config goes back as it
  // was read.
  for (NewMessageNotificationGroupBox* box : allBoxes()) config.setNewMessageEventConfig(box->toConfig());
  config.saveTo(profile);
}

NewMessageNotificationGroupBox* NewTextMessageOptionsSectionWidget::findBoxByPresenceStatus(
    const PresenceStatus& status) const {
  return boxOf<NewMessageNotificationGroupBox>(this, status);
}

QList<NewMessageNotificationGroupBox*> NewTextMessageOptionsSectionWidget::allBoxes() const {
  return boxesOf<NewMessageNotificationGroupBox>(this);
}

// --- NudgeNotificationOptionsSectionWidget ---

NudgeNotificationOptionsSectionWidget::NudgeNotificationOptionsSectionWidget(QWidget* parent) : QWidget(parent) {
  // As in the message section, made before the boxes so that it comes first in the grid.
  m_soundOptionsWidget = new SoundOptionsWidget(EventType::Nudge, this);
  buildEventSection<NudgeNotificationGroupBox>(this, m_soundOptionsWidget);
}

void NudgeNotificationOptionsSectionWidget::loadFrom(const Profile* profile) {
  loadFromConfig(NotificationsConfig::getFrom(profile));
}

// Fills the sound options and then each online status's box from one config, so the page shows a
// single consistent state.
void NudgeNotificationOptionsSectionWidget::loadFromConfig(const NotificationsConfig& config) {
  m_soundOptionsWidget->loadFromConfig(config);
  for (const PresenceStatus& status : PresenceStatus::all()) {
    if (!status.isOnline()) continue;
    if (NudgeNotificationGroupBox* box = findBoxByPresenceStatus(status))
      box->loadFromConfig(config.nudgeEventConfig(status));
    else
      qCritical().noquote() << "Cannot find NudgeNotificationGroupBox by presenceStatus:" << status.name();
  }
}

// Keeps the order of the message section's saveTo: sound options first, then a fresh config with
// the boxes' values. Since that config is read from the profile again, the two sections can be
// saved one after the other without undoing each other.
void NudgeNotificationOptionsSectionWidget::saveTo(Profile* profile) {
  m_soundOptionsWidget->saveTo(profile);
  NotificationsConfig config = NotificationsConfig::getFrom(profile);
  for (NudgeNotificationGroupBox* box : allBoxes()) config.setNudgeEventConfig(box->toConfig());
  config.saveTo(profile);
}

NudgeNotificationGroupBox* NudgeNotificationOptionsSectionWidget::findBoxByPresenceStatus(
    const PresenceStatus& status) const {
  return boxOf<NudgeNotificationGroupBox>(this, status);
}

QList<NudgeNotificationGroupBox*> NudgeNotificationOptionsSectionWidget::allBoxes() const {
  return boxesOf<NudgeNotificationGroupBox>(this);
}

}  // namespace notification_player_impl

#include "views/notification_player/impl/moc_EventOptionsSections.cpp"
