#include "app/update_checker/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace update_checker_impl {

const QString& Msg::checkForUpdates() {
  static const Tr tr({{Tr::German, "Nach Updates suchen"},
                      {Tr::English, "Check for Updates"},
                      {Tr::Spanish, "Buscar actualizaciones"},
                      {Tr::French, "Rechercher des mises à jour"},
                      {Tr::Hungarian, "Frissítések keresése"},
                      {Tr::Romanian, "Caută actualizări"},
                      {Tr::Russian, "Проверить обновления"},
                      {Tr::Turkish, "Güncellemeleri Denetle"},
                      {Tr::Ukrainian, "Перевірити оновлення"},
                      {Tr::Chinese, "检查更新"}});
  return tr.text();
}

const QString& Msg::updateCheck() {
  static const Tr tr({{Tr::German, "Update-Prüfung"},
                      {Tr::English, "Update Check"},
                      {Tr::Spanish, "Comprobación de actualizaciones"},
                      {Tr::French, "Vérification des mises à jour"},
                      {Tr::Hungarian, "Frissítés ellenőrzése"},
                      {Tr::Romanian, "Verificare actualizări"},
                      {Tr::Russian, "Проверка обновлений"},
                      {Tr::Turkish, "Güncelleme Denetimi"},
                      {Tr::Ukrainian, "Перевірка оновлень"},
                      {Tr::Chinese, "更新检查"}});
  return tr.text();
}

const QString& Msg::checkInBackground() {
  static const Tr tr({{Tr::German, "Verfügbare Anwendungsversion im Hintergrund prüfen"},
                      {Tr::English, "Check Available Application Version in Background"},
                      {Tr::Spanish, "Comprobar la versión disponible de la aplicación en segundo plano"},
                      {Tr::French, "Vérifier la version disponible de l'application en arrière-plan"},
                      {Tr::Hungarian, "Elérhető alkalmazásverzió ellenőrzése a háttérben"},
                      {Tr::Romanian, "Verifică în fundal versiunea disponibilă a aplicației"},
                      {Tr::Russian, "Проверять доступную версию приложения в фоновом режиме"},
                      {Tr::Turkish, "Mevcut Uygulama Sürümünü Arka Planda Denetle"},
                      {Tr::Ukrainian, "Перевіряти доступну версію застосунку у фоновому режимі"},
                      {Tr::Chinese, "在后台检查可用的应用程序版本"}});
  return tr.text();
}

const QString& Msg::updateTheApplication() {
  static const Tr tr({{Tr::German, "Anwendung aktualisieren"},
                      {Tr::English, "Update the application"},
                      {Tr::Spanish, "Actualizar la aplicación"},
                      {Tr::French, "Mettre à jour l'application"},
                      {Tr::Hungarian, "Az alkalmazás frissítése"},
                      {Tr::Romanian, "Actualizează aplicația"},
                      {Tr::Russian, "Обновить приложение"},
                      {Tr::Turkish, "Uygulamayı güncelle"},
                      {Tr::Ukrainian, "Оновити застосунок"},
                      {Tr::Chinese, "更新应用程序"}});
  return tr.text();
}

const QString& Msg::skipThisVersion() {
  static const Tr tr({{Tr::German, "Diese Version überspringen"},
                      {Tr::English, "Skip this version"},
                      {Tr::Spanish, "Omitir esta versión"},
                      {Tr::French, "Ignorer cette version"},
                      {Tr::Hungarian, "Ennek a verziónak a kihagyása"},
                      {Tr::Romanian, "Omite această versiune"},
                      {Tr::Russian, "Пропустить эту версию"},
                      {Tr::Turkish, "Bu sürümü atla"},
                      {Tr::Ukrainian, "Пропустити цю версію"},
                      {Tr::Chinese, "跳过此版本"}});
  return tr.text();
}

const QString& Msg::currentApplicationVersion() {
  static const Tr tr({{Tr::German, "Aktuelle Anwendungsversion: %1"},
                      {Tr::English, "Current application version: %1"},
                      {Tr::Spanish, "Versión actual de la aplicación: %1"},
                      {Tr::French, "Version actuelle de l'application : %1"},
                      {Tr::Hungarian, "Az alkalmazás jelenlegi verziója: %1"},
                      {Tr::Romanian, "Versiunea curentă a aplicației: %1"},
                      {Tr::Russian, "Текущая версия приложения: %1"},
                      {Tr::Turkish, "Geçerli uygulama sürümü: %1"},
                      {Tr::Ukrainian, "Поточна версія застосунку: %1"},
                      {Tr::Chinese, "当前应用程序版本：%1"}});
  return tr.text();
}

const QString& Msg::checkingForAvailableVersion() {
  static const Tr tr({{Tr::German, "Verfügbare Anwendungsversion wird geprüft"},
                      {Tr::English, "Checking for available application version"},
                      {Tr::Spanish, "Comprobando la versión disponible de la aplicación"},
                      {Tr::French, "Recherche de la version disponible de l'application"},
                      {Tr::Hungarian, "Az elérhető alkalmazásverzió ellenőrzése"},
                      {Tr::Romanian, "Se verifică versiunea disponibilă a aplicației"},
                      {Tr::Russian, "Проверка доступной версии приложения"},
                      {Tr::Turkish, "Mevcut uygulama sürümü denetleniyor"},
                      {Tr::Ukrainian, "Перевірка доступної версії застосунку"},
                      {Tr::Chinese, "正在检查可用的应用程序版本"}});
  return tr.text();
}

const QString& Msg::availableApplicationVersion() {
  static const Tr tr({{Tr::German, "Verfügbare Anwendungsversion: %1"},
                      {Tr::English, "Available application version: %1"},
                      {Tr::Spanish, "Versión disponible de la aplicación: %1"},
                      {Tr::French, "Version disponible de l'application : %1"},
                      {Tr::Hungarian, "Elérhető alkalmazásverzió: %1"},
                      {Tr::Romanian, "Versiunea disponibilă a aplicației: %1"},
                      {Tr::Russian, "Доступная версия приложения: %1"},
                      {Tr::Turkish, "Mevcut uygulama sürümü: %1"},
                      {Tr::Ukrainian, "Доступна версія застосунку: %1"},
                      {Tr::Chinese, "可用的应用程序版本：%1"}});
  return tr.text();
}

const QString& Msg::upToDate() {
  static const Tr tr({{Tr::German, "Quelda ist auf dem neuesten Stand"},
                      {Tr::English, "Quelda is up to date"},
                      {Tr::Spanish, "Quelda está actualizado"},
                      {Tr::French, "Quelda est à jour"},
                      {Tr::Hungarian, "A Quelda naprakész"},
                      {Tr::Romanian, "Quelda este actualizat"},
                      {Tr::Russian, "Quelda обновлён до последней версии"},
                      {Tr::Turkish, "Quelda güncel"},
                      {Tr::Ukrainian, "Quelda оновлено до останньої версії"},
                      {Tr::Chinese, "Quelda 已是最新版本"}});
  return tr.text();
}

const QString& Msg::unableToRetrieveVersion() {
  static const Tr tr({{Tr::German, "Die verfügbare Anwendungsversion konnte nicht abgerufen werden"},
                      {Tr::English, "Unable to retrieve the available application version"},
                      {Tr::Spanish, "No se pudo obtener la versión disponible de la aplicación"},
                      {Tr::French, "Impossible d'obtenir la version disponible de l'application"},
                      {Tr::Hungarian, "Nem sikerült lekérni az elérhető alkalmazásverziót"},
                      {Tr::Romanian, "Versiunea disponibilă a aplicației nu a putut fi obținută"},
                      {Tr::Russian, "Не удалось получить доступную версию приложения"},
                      {Tr::Turkish, "Mevcut uygulama sürümü alınamadı"},
                      {Tr::Ukrainian, "Не вдалося отримати доступну версію застосунку"},
                      {Tr::Chinese, "无法获取可用的应用程序版本"}});
  return tr.text();
}

}  // namespace update_checker_impl
