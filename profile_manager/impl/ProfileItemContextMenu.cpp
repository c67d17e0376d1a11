#include "profile_manager/impl/ProfileItemContextMenu.h"

#include "config/ApplicationConfig.h"
#include "profile_manager/ProfileManagerNeeds.h"
#include "profile_manager/impl/Msg.h"
#include "profile_manager/impl/ProfileNameForms.h"
#include "profile_manager/impl/ProfileRules.h"
#include "widgets/maction/MAction.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace profile_manager_impl {

ProfileItemContextMenu::ProfileItemContextMenu(ProfileManagerNeeds* needs, const QString& profileName,
                                               QWidget* parent)
    : MMenu(parent), m_needs(needs), m_profileName(profileName) {
  createMenu();
}

void ProfileItemContextMenu::createMenu() {
  const Profile* profile = ApplicationConfig::global()->findProfile(m_profileName);
  const bool isActive = profile && profile->isActive();

  addTitle(Msg::profile() + m_profileName);
  connect(addAction(Msg::optionsEllipsis()), &QAction::triggered, this,
          &ProfileItemContextMenu::onOptionsActionTriggered);

  MAction* toggleActive = addAction(isActive ? Msg::close() : Msg::open());
  toggleActive->setEnabled(!isLastActiveProfile(profile));
  connect(toggleActive, &QAction::triggered, this, &ProfileItemContextMenu::onToggleActiveActionTriggered);

  MAction* showMainWindow = addAction(Msg::show_profile_window());
  showMainWindow->setEnabled(isActive);
  connect(showMainWindow, &QAction::triggered, this, &ProfileItemContextMenu::onShowMainWindowTriggered);

  beginSection();
  connect(addAction(Msg::rename()), &QAction::triggered, this,
          &ProfileItemContextMenu::onRenameProfileActionTriggered);
  addMenu(new ProfileDeleteConfirmationBox(m_profileName, this));
}

void ProfileItemContextMenu::onOptionsActionTriggered() {
  if (Profile* profile = ApplicationConfig::global()->findProfile(m_profileName)) {
    m_needs->showOptionsDialog(profile);
  }
}

void ProfileItemContextMenu::onToggleActiveActionTriggered() {
  if (Profile* profile = ApplicationConfig::global()->findProfile(m_profileName)) {
    profile->setActive(!profile->isActive());
  }
}

void ProfileItemContextMenu::onShowMainWindowTriggered() {
  if (Profile* profile = ApplicationConfig::global()->findProfile(m_profileName)) {
    m_needs->showMainWindow(profile);
  }
}

void ProfileItemContextMenu::onRenameProfileActionTriggered() {
  ToolWidget::popup(new RenameProfileWidget(m_profileName, m_needs, nullptr), window(), ToolWidgetKey());
}

ProfileDeleteConfirmationBox::ProfileDeleteConfirmationBox(const QString& profileName, QWidget* parent)
    : MMenu(Msg::del(), parent), m_profileName(profileName) {
  setCenterAligned(true);
  menuAction()->setEnabled(isDeletableProfile(ApplicationConfig::global()->findProfile(m_profileName)));
  addText(createHtml());

  auto* deleteAction = new MAction(Msg::del(), this);
  deleteAction->setDestructive(true);
  connect(deleteAction, &QAction::triggered, this,
          [name = m_profileName] { ApplicationConfig::global()->deleteProfile(name); });
  auto* cancelAction = new MAction(Msg::cancel(), this);
  addActions({deleteAction, cancelAction}, Qt::Horizontal);
}

QString ProfileDeleteConfirmationBox::createHtml() const {
  return QStringLiteral("<html>") + QStringLiteral("<body style=\"text-align: center; font-size: ") +
         QStringLiteral("9.5pt") + QStringLiteral(";\">") + QStringLiteral("<p><b>") + Msg::deleteProfile() +
         QStringLiteral("</b></p>") + Msg::thisProfileWillBeDeleted().arg(m_profileName.toHtmlEscaped()) +
         QStringLiteral("</body>") + QStringLiteral("</html>");
}

}  // namespace profile_manager_impl

#include "profile_manager/impl/moc_ProfileItemContextMenu.cpp"
