/*
 * Supplies the icon and text of the profile action and opens the overview dialog when it is
 * triggered. The user id and context are fixed at construction, while the host window is looked up
 * at the moment of the trigger.
 */
#include "views/find_user_widget/ShowFoundUserProfileAction.h"

#include "core/internationalization/Tr.h"
#include "look/Glyphs.h"
#include "views/find_user_widget/impl/UserProfileOverviewDialog.h"

namespace find_user_widget_impl {
namespace show_profile_action {

const QString& showUserProfileText() {
  static const Tr tr({.de = "Benutzerprofil anzeigen",
                      .en = "Show User Profile",
                      .es = "Mostrar perfil de usuario",
                      .fr = "Afficher le profil",
                      .hu = "Felhasználói profil megjelenítése",
                      .ro = "Afișează profilul utilizatorului",
                      .ru = "Показать профиль пользователя",
                      .tr = "Kullanıcı profilini göster",
                      .uk = "Показати профіль користувача",
                      .zh = "显示用户资料"});
  return tr.text();
}

}  // namespace show_profile_action
}  // namespace find_user_widget_impl

ShowFoundUserProfileAction::ShowFoundUserProfileAction(qint64 userId, ViewContext* viewContext, QWidget* hostWidget,
                                                       QObject* parent)
    : MAction(Glyphs::userProfile(), find_user_widget_impl::show_profile_action::showUserProfileText(), parent),
      m_userId(userId),
      m_viewContext(viewContext),
      m_hostWidget(hostWidget) {
  // QAction::triggered carries a checked flag, which Qt drops because the slot takes no argument.
  connect(this, &QAction::triggered, this, &ShowFoundUserProfileAction::onTriggered);
}

void ShowFoundUserProfileAction::onTriggered() {
  // The QPointer turns null once the host is destroyed, so popup() then receives null and not a
  // dangling pointer. The context is a plain pointer and must outlive the action.
  find_user_widget_impl::UserProfileOverviewDialog::popup(m_userId, m_viewContext, m_hostWidget.data());
}

#include "views/find_user_widget/moc_ShowFoundUserProfileAction.cpp"
