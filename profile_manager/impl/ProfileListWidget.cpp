#include "profile_manager/impl/ProfileListWidget.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "profile_manager/ProfileManagerNeeds.h"
#include "profile_manager/impl/Msg.h"
#include "profile_manager/impl/ProfileItemContextMenu.h"
#include "profile_manager/impl/ProfileRules.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mcheck_box/MCheckBox.h"

namespace profile_manager_impl {

ProfileListWidget::ProfileListWidget(ProfileManagerNeeds* needs, QWidget* parent)
    : QWidget(parent), m_needs(needs) {
  ApplicationConfig* config = ApplicationConfig::global();
  connect(config, &ApplicationConfig::profileCreated, this, &ProfileListWidget::refresh);
  connect(config, &ApplicationConfig::profileDeleted, this, &ProfileListWidget::refresh);
  connect(config, &ApplicationConfig::profileNameChanged, this, &ProfileListWidget::refresh);
  refresh();
}

void ProfileListWidget::refresh() {
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    child->hide();
    child->deleteLater();
  }
  delete layout();
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  for (Profile* profile : ApplicationConfig::global()->profiles()) {
    box->addWidget(new ProfileItemWidget(m_needs, profile->profileName(), this));
  }
  box->addStretch();
}

void ProfileListWidget::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  const MPalette* palette = MPalette::instance(this);
  QPainter painter(this);
  painter.fillRect(rect(), palette->isDark() ? palette->bg(1) : palette->bg(0));
  painter.setPen(palette->separator());
  for (const ProfileItemWidget* row : findChildren<ProfileItemWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Rows of the previous build wait hidden for their deletion.
    if (row->isHidden()) {
      continue;
    }
    painter.drawLine(row->geometry().bottomLeft(), row->geometry().bottomRight());
  }
}

LoginInfoLabel::LoginInfoLabel(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent)
    : MLabel(parent), m_needs(needs), m_profileName(profileName) {
  setTextContrastLevel(1);
  setTextElidingEnabled(true);
  if (Profile* profile = ApplicationConfig::global()->findProfile(m_profileName)) {
    connect(profile, &Profile::profileUpdated, this, &LoginInfoLabel::adjust);
  }
  adjust();
}

void LoginInfoLabel::adjust() {
  if (Profile* profile = ApplicationConfig::global()->findProfile(m_profileName)) {
    setText(m_needs->infoText(profile));
  }
}

ProfileItemWidget::ProfileItemWidget(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent)
    : QWidget(parent), m_needs(needs), m_profileName(profileName) {
  m_switch = new MCheckBox(this);
  m_nameLabel = new MLabel(this);
  m_loginInfoLabel = new LoginInfoLabel(needs, profileName, this);
  m_clickWatcher = new MouseClickWatcher(this);

  FontUtil::stepFontSize(3, m_nameLabel);
  m_nameLabel->setTextElidingEnabled(true);

  m_switch->setMode(MCheckBox::ToggleSwitch);
  connect(m_switch, &MCheckBox::toggled, this, &ProfileItemWidget::toggleActive);

  auto* row = new QHBoxLayout(this);
  auto* labels = new QVBoxLayout;
  labels->addWidget(m_nameLabel);
  labels->addWidget(m_loginInfoLabel);
  row->addLayout(labels, 1);
  row->addWidget(m_switch);

  connect(ApplicationConfig::global(), &ApplicationConfig::profileActiveChanged, this, &ProfileItemWidget::adjust);
  connect(m_clickWatcher, &MouseClickWatcher::leftButtonClicked, this, &ProfileItemWidget::onClicked);

  adjust();
  m_clickWatcher->setAnimationEnabled(true);
}

void ProfileItemWidget::adjust() {
  Profile* profile = ApplicationConfig::global()->findProfile(m_profileName);
  if (!profile) {
    return;
  }
  const bool isActive = profile->isActive();
  m_nameLabel->setText(isActive ? profile->profileName()
                                : profile->profileName() + QStringLiteral(" - ") + Msg::closed());
  m_nameLabel->setTextContrastLevel(isActive ? 0 : 1);
  m_switch->setChecked(isActive);
  m_switch->setEnabled(!(ApplicationConfig::global()->activeProfiles().size() <= 1 && m_switch->isChecked()));
  updateToolTips();
}

void ProfileItemWidget::updateToolTips() {
  Profile* profile = ApplicationConfig::global()->findProfile(m_profileName);
  if (!profile) {
    return;
  }
  m_switch->setToolTip(profile->isActive() ? Msg::close() : Msg::open());
}

void ProfileItemWidget::toggleActive() {
  if (Profile* profile = ApplicationConfig::global()->findProfile(m_profileName)) {
    profile->setActive(m_switch->isChecked());
  }
}

void ProfileItemWidget::onClicked() {
  Profile* profile = ApplicationConfig::global()->findProfile(m_profileName);
  if (!profile) {
    return;
  }
  if (profile->isActive()) {
    m_needs->clicked(profile);
  } else {
    showContextMenu();
  }
  updateToolTips();
}

void ProfileItemWidget::showContextMenu() { (new ProfileItemContextMenu(m_needs, m_profileName, this))->popup(); }

void ProfileItemWidget::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  showContextMenu();
}

}  // namespace profile_manager_impl

#include "profile_manager/impl/moc_ProfileListWidget.cpp"
