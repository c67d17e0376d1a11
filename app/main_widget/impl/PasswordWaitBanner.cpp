/*
 * Builds the banner shown while saved passwords are awaited, from two translated texts and a pale
 * yellow tint. The base class receives both texts at construction, and a signal of the
 * configuration ends the banner's life without any action of the user.
 */
#include "app/main_widget/impl/PasswordWaitBanner.h"

#include "core/internationalization/Tr.h"
#include "look/MPalette.h"
#include "view_util/Config.h"

namespace main_widget_impl {

// Static, so that the constructor can pass the text to the base class before this object is
// complete.
const QString& PasswordWaitBanner::waitingText() {
  // The table is built at the first call and kept for the later ones.
  static const Tr tr(
      {.de =
        "Warte auf das gespeicherte Passwort aus dem Schlüsselbund des Systems. Entsperren Sie den Schlüsselbund, um "
        "sich automatisch anzumelden, oder melden Sie sich von Hand an.",
       .en =
        "Waiting for the saved password from the system's keyring. Unlock the keyring to log in automatically, or log "
        "in by hand.",
       .es =
        "Esperando la contraseña guardada del llavero del sistema. Desbloquee el llavero para iniciar sesión "
        "automáticamente o inicie sesión manualmente.",
       .fr =
        "En attente du mot de passe enregistré dans le trousseau du système. Déverrouillez le trousseau pour vous "
        "connecter automatiquement, ou connectez-vous manuellement.",
       .hu =
        "Várakozás a mentett jelszóra a rendszer kulcstartójából. Oldja fel a kulcstartót az automatikus "
        "bejelentkezéshez, vagy jelentkezzen be kézzel.",
       .ro =
        "Se așteaptă parola salvată din portofelul de chei al sistemului. Deblocați portofelul pentru autentificare "
        "automată sau autentificați-vă manual.",
       .ru =
        "Ожидание сохранённого пароля из связки ключей системы. Разблокируйте связку ключей для автоматического "
        "входа или войдите вручную.",
       .tr =
        "Sistem anahtarlığından kayıtlı parola bekleniyor. Otomatik oturum açmak için anahtarlığın kilidini açın veya "
        "elle oturum açın.",
       .uk =
        "Очікування збереженого пароля зі сховища ключів системи. Розблокуйте сховище ключів для автоматичного входу "
        "або увійдіть вручну.",
       .zh = "正在等待系统钥匙串中保存的密码。解锁钥匙串即可自动登录，或手动登录。"});
  return tr.text();
}

const QString& PasswordWaitBanner::logInByHandText() {
  static const Tr tr({.de = "Von Hand anmelden",
                      .en = "Log In by Hand",
                      .es = "Iniciar sesión manualmente",
                      .fr = "Se connecter manuellement",
                      .hu = "Bejelentkezés kézzel",
                      .ro = "Autentificare manuală",
                      .ru = "Войти вручную",
                      .tr = "Elle oturum aç",
                      .uk = "Увійти вручну",
                      .zh = "手动登录"});
  return tr.text();
}

PasswordWaitBanner::PasswordWaitBanner(ViewContext* viewContext)
    : LoginBanner(waitingText(), logInByHandText(), viewContext) {
  // The global configuration may be null or of another class; the cast then gives null and no
  // connection is made. An emission from before this point is not noticed, so the banner has to be
  // made while the passwords are still awaited.
  if (auto* config = qobject_cast<Config*>(ApplicationConfig::global()))
    connect(config, &Config::passwordsLoaded, this, &QObject::deleteLater);
}

QColor PasswordWaitBanner::tint() const {
  QColor yellow = MPalette::instance(this)->yellow();
  // 32 of 255 is about 13 % opacity, fainter than the red of the banner for refusals.
  yellow.setAlpha(32);
  return yellow;
}

}  // namespace main_widget_impl
