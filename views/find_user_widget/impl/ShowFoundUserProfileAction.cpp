#include "views/find_user_widget/ShowFoundUserProfileAction.h"

#include "core/internationalization/Tr.h"
#include "look/Glyphs.h"
#include "views/find_user_widget/impl/UserProfileOverviewDialog.h"

namespace find_user_widget_impl {
namespace show_profile_action {

const QString& showUserProfileText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Benutzerprofil anzeigen")},
      {Tr::English, QStringLiteral("Show User Profile")},
      {Tr::Spanish, QStringLiteral("Mostrar perfil de usuario")},
      {Tr::French, QStringLiteral("Afficher le profil")},
      {Tr::Hungarian, QStringLiteral("Felhasználói profil megjelenítése")},
      {Tr::Romanian, QStringLiteral("Afișează profilul utilizatorului")},
      {Tr::Russian, QStringLiteral("Показать профиль пользователя")},
      {Tr::Turkish, QStringLiteral("Kullanıcı profilini göster")},
      {Tr::Ukrainian, QStringLiteral("Показати профіль користувача")},
      {Tr::Chinese, QStringLiteral("显示用户资料")},
  });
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
  connect(this, &QAction::triggered, this, &ShowFoundUserProfileAction::onTriggered);
}

void ShowFoundUserProfileAction::onTriggered() {
  find_user_widget_impl::UserProfileOverviewDialog::popup(m_userId, m_viewContext, m_hostWidget.data());
}

#include "views/find_user_widget/moc_ShowFoundUserProfileAction.cpp"
