#include "options_widget/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace options_widget_impl {
namespace Msg {

const QString& resetToDefault() {
  static const Tr tr({{Tr::German, QStringLiteral("Standard")},
                      {Tr::English, QStringLiteral("Default")},
                      {Tr::Spanish, QStringLiteral("Predeterminado")},
                      {Tr::French, QStringLiteral("Par défaut")},
                      {Tr::Hungarian, QStringLiteral("Alapértelmezett")},
                      {Tr::Romanian, QStringLiteral("Implicit")},
                      {Tr::Russian, QStringLiteral("По умолчанию")},
                      {Tr::Turkish, QStringLiteral("Varsayılan")},
                      {Tr::Ukrainian, QStringLiteral("За замовчуванням")},
                      {Tr::Chinese, QStringLiteral("默认")}});
  return tr.text();
}

const QString& revert() {
  static const Tr tr({{Tr::German, QStringLiteral("Zurück")},
                      {Tr::English, QStringLiteral("Revert")},
                      {Tr::Spanish, QStringLiteral("Restaurar")},
                      {Tr::French, QStringLiteral("Restaurer")},
                      {Tr::Hungarian, QStringLiteral("Vissza")},
                      {Tr::Romanian, QStringLiteral("Restaurează")},
                      {Tr::Russian, QStringLiteral("Вернуть")},
                      {Tr::Turkish, QStringLiteral("Geri")},
                      {Tr::Ukrainian, QStringLiteral("Повернути")},
                      {Tr::Chinese, QStringLiteral("还原")}});
  return tr.text();
}

const QString& unsavedChanges() {
  static const Tr tr({{Tr::German, QStringLiteral("Nicht gespeicherte Änderungen")},
                      {Tr::English, QStringLiteral("Unsaved changes")},
                      {Tr::Spanish, QStringLiteral("Cambios no guardados")},
                      {Tr::French, QStringLiteral("Modifications non enregistrées")},
                      {Tr::Hungarian, QStringLiteral("Nem mentett módosítások")},
                      {Tr::Romanian, QStringLiteral("Modificări nesalvate")},
                      {Tr::Russian, QStringLiteral("Несохраненные изменения")},
                      {Tr::Turkish, QStringLiteral("Kaydedilmemiş değişiklikler")},
                      {Tr::Ukrainian, QStringLiteral("Незбережені зміни")},
                      {Tr::Chinese, QStringLiteral("未保存的更改")}});
  return tr.text();
}

const QString& youHaveUnsavedChangesInTheFollowingOptionPages() {
  static const Tr tr(
      {{Tr::German, QStringLiteral("Sie haben nicht gespeicherte Änderungen auf den folgenden Einstellungsseiten:")},
       {Tr::English, QStringLiteral("You have unsaved changes in the following option pages:")},
       {Tr::Spanish, QStringLiteral("Tiene cambios no guardados en las siguientes páginas de opciones:")},
       {Tr::French, QStringLiteral("Vous avez des modifications non enregistrées dans les pages d’options suivantes:")},
       {Tr::Hungarian, QStringLiteral("Nem mentett módosításai vannak a következő beállítási oldalakon:")},
       {Tr::Romanian, QStringLiteral("Aveți modificări nesalvate în următoarele pagini de opțiuni:")},
       {Tr::Russian, QStringLiteral("У вас есть несохранённые изменения на следующих страницах настроек:")},
       {Tr::Turkish, QStringLiteral("Aşağıdaki ayar sayfalarında kaydedilmemiş değişiklikleriniz var:")},
       {Tr::Ukrainian, QStringLiteral("У вас є незбережені зміни на таких сторінках параметрів:")},
       {Tr::Chinese, QStringLiteral("您在以下选项页面中有未保存的更改：")}});
  return tr.text();
}

const QString& doYouWantToSaveTheChanges() {
  static const Tr tr({{Tr::German, QStringLiteral("Möchten Sie die Änderungen speichern?")},
                      {Tr::English, QStringLiteral("Do you want to save the changes?")},
                      {Tr::Spanish, QStringLiteral("¿Desea guardar los cambios?")},
                      {Tr::French, QStringLiteral("Voulez-vous enregistrer les modifications?")},
                      {Tr::Hungarian, QStringLiteral("Szeretné menteni a módosításokat?")},
                      {Tr::Romanian, QStringLiteral("Doriți să salvați modificările?")},
                      {Tr::Russian, QStringLiteral("Вы хотите сохранить изменения?")},
                      {Tr::Turkish, QStringLiteral("Değişiklikleri kaydetmek istiyor musunuz?")},
                      {Tr::Ukrainian, QStringLiteral("Бажаєте зберегти зміни?")},
                      {Tr::Chinese, QStringLiteral("您要保存更改吗？")}});
  return tr.text();
}

}  // namespace Msg
}  // namespace options_widget_impl
