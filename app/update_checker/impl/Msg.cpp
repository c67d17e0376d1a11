/*
 * Supplies the update checker's texts in ten languages. Each method builds its translation table
 * once, on the first call, and asks it for the text at every call. The tables are function-local
 * statics, so they outlive the call that returns a reference. A new text needs its method here and
 * in the header, with the languages named in the same order as in the other tables.
 */
#include "app/update_checker/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace update_checker_impl {

// Label of CheckForUpdatesAction, worded as a command. The action reads it once, in its
// constructor.
const QString& Msg::checkForUpdates() {
  static const Tr tr({.de = "Nach Updates suchen",
                      .en = "Check for Updates",
                      .es = "Buscar actualizaciones",
                      .fr = "Rechercher des mises à jour",
                      .hu = "Frissítések keresése",
                      .ro = "Caută actualizări",
                      .ru = "Проверить обновления",
                      .tr = "Güncellemeleri Denetle",
                      .uk = "Перевірити оновлення",
                      .zh = "检查更新"});
  return tr.text();
}

// A noun phrase that names the check itself, unlike checkForUpdates(), which tells the application
// to perform one. The two read alike in English but differ clearly in German or Russian, so they
// are not interchangeable.
const QString& Msg::updateCheck() {
  static const Tr tr({.de = "Update-Prüfung",
                      .en = "Update Check",
                      .es = "Comprobación de actualizaciones",
                      .fr = "Vérification des mises à jour",
                      .hu = "Frissítés ellenőrzése",
                      .ro = "Verificare actualizări",
                      .ru = "Проверка обновлений",
                      .tr = "Güncelleme Denetimi",
                      .uk = "Перевірка оновлень",
                      .zh = "更新检查"});
  return tr.text();
}

// Names a lasting setting, not a single act. Russian and Ukrainian therefore use the imperfective
// verb here and the perfective one in checkForUpdates(); a translation copied from there would
// change the meaning.
const QString& Msg::checkInBackground() {
  static const Tr tr({.de = "Verfügbare Anwendungsversion im Hintergrund prüfen",
                      .en = "Check Available Application Version in Background",
                      .es = "Comprobar la versión disponible de la aplicación en segundo plano",
                      .fr = "Vérifier la version disponible de l'application en arrière-plan",
                      .hu = "Elérhető alkalmazásverzió ellenőrzése a háttérben",
                      .ro = "Verifică în fundal versiunea disponibilă a aplicației",
                      .ru = "Проверять доступную версию приложения в фоновом режиме",
                      .tr = "Mevcut Uygulama Sürümünü Arka Planda Denetle",
                      .uk = "Перевіряти доступну версію застосунку у фоновому режимі",
                      .zh = "在后台检查可用的应用程序版本"});
  return tr.text();
}

// The wording speaks of updating, not of checking. English uses sentence case here, while
// checkForUpdates() has title case, so the two styles should not be mixed when texts are edited.
const QString& Msg::updateTheApplication() {
  static const Tr tr({.de = "Anwendung aktualisieren",
                      .en = "Update the application",
                      .es = "Actualizar la aplicación",
                      .fr = "Mettre à jour l'application",
                      .hu = "Az alkalmazás frissítése",
                      .ro = "Actualizează aplicația",
                      .ru = "Обновить приложение",
                      .tr = "Uygulamayı güncelle",
                      .uk = "Оновити застосунок",
                      .zh = "更新应用程序"});
  return tr.text();
}

// Refers to one version only. This matches onVersionText(), which compares the offered version
// with the single skipped one, so a different newer version is offered again.
const QString& Msg::skipThisVersion() {
  static const Tr tr({.de = "Diese Version überspringen",
                      .en = "Skip this version",
                      .es = "Omitir esta versión",
                      .fr = "Ignorer cette version",
                      .hu = "Ennek a verziónak a kihagyása",
                      .ro = "Omite această versiune",
                      .ru = "Пропустить эту версию",
                      .tr = "Bu sürümü atla",
                      .uk = "Пропустити цю версію",
                      .zh = "跳过此版本"});
  return tr.text();
}

// Each translation must keep its %1, or the number has nowhere to go. With 2.1.0 the English text
// reads "Current application version: 2.1.0". The colon belongs to the translation, since French
// sets a space before it and Chinese uses a full-width one; callers should add none.
const QString& Msg::currentApplicationVersion() {
  static const Tr tr({.de = "Aktuelle Anwendungsversion: %1",
                      .en = "Current application version: %1",
                      .es = "Versión actual de la aplicación: %1",
                      .fr = "Version actuelle de l'application : %1",
                      .hu = "Az alkalmazás jelenlegi verziója: %1",
                      .ro = "Versiunea curentă a aplicației: %1",
                      .ru = "Текущая версия приложения: %1",
                      .tr = "Geçerli uygulama sürümü: %1",
                      .uk = "Поточна версія застосунку: %1",
                      .zh = "当前应用程序版本：%1"});
  return tr.text();
}

// Describes a check in progress. The translations carry no closing dots, so adding them here would
// double those put on at display.
const QString& Msg::checkingForAvailableVersion() {
  static const Tr tr({.de = "Verfügbare Anwendungsversion wird geprüft",
                      .en = "Checking for available application version",
                      .es = "Comprobando la versión disponible de la aplicación",
                      .fr = "Recherche de la version disponible de l'application",
                      .hu = "Az elérhető alkalmazásverzió ellenőrzése",
                      .ro = "Se verifică versiunea disponibilă a aplicației",
                      .ru = "Проверка доступной версии приложения",
                      .tr = "Mevcut uygulama sürümü denetleniyor",
                      .uk = "Перевірка доступної версії застосунку",
                      .zh = "正在检查可用的应用程序版本"});
  return tr.text();
}

// Counterpart of currentApplicationVersion() with the same pattern: one %1 in each language and
// the colon inside the text. Keep the two in step, so that both lines look alike in a given
// language.
const QString& Msg::availableApplicationVersion() {
  static const Tr tr({.de = "Verfügbare Anwendungsversion: %1",
                      .en = "Available application version: %1",
                      .es = "Versión disponible de la aplicación: %1",
                      .fr = "Version disponible de l'application : %1",
                      .hu = "Elérhető alkalmazásverzió: %1",
                      .ro = "Versiunea disponibilă a aplicației: %1",
                      .ru = "Доступная версия приложения: %1",
                      .tr = "Mevcut uygulama sürümü: %1",
                      .uk = "Доступна версія застосунку: %1",
                      .zh = "可用的应用程序版本：%1"});
  return tr.text();
}

// The product name is written out in each translation instead of being a placeholder, because the
// grammar around it differs: Hungarian, for example, puts an article in front. A changed name has
// to be edited in all ten entries.
const QString& Msg::upToDate() {
  static const Tr tr({.de = "Quelda ist auf dem neuesten Stand",
                      .en = "Quelda is up to date",
                      .es = "Quelda está actualizado",
                      .fr = "Quelda est à jour",
                      .hu = "A Quelda naprakész",
                      .ro = "Quelda este actualizat",
                      .ru = "Quelda обновлён до последней версии",
                      .tr = "Quelda güncel",
                      .uk = "Quelda оновлено до останньої версії",
                      .zh = "Quelda 已是最新版本"});
  return tr.text();
}

// Gives no cause, as the checker's error() signal carries none: a missing site, a refused address
// and a failed request all look the same to its receivers. The details go to the log.
const QString& Msg::unableToRetrieveVersion() {
  static const Tr tr({.de = "Die verfügbare Anwendungsversion konnte nicht abgerufen werden",
                      .en = "Unable to retrieve the available application version",
                      .es = "No se pudo obtener la versión disponible de la aplicación",
                      .fr = "Impossible d'obtenir la version disponible de l'application",
                      .hu = "Nem sikerült lekérni az elérhető alkalmazásverziót",
                      .ro = "Versiunea disponibilă a aplicației nu a putut fi obținută",
                      .ru = "Не удалось получить доступную версию приложения",
                      .tr = "Mevcut uygulama sürümü alınamadı",
                      .uk = "Не вдалося отримати доступну версію застосунку",
                      .zh = "无法获取可用的应用程序版本"});
  return tr.text();
}

}  // namespace update_checker_impl
