/*
 * Holds each text as a table of ten translations and returns the one that Tr selects. Each
 * function builds its table on its first call and keeps it for the rest of the program, so later
 * calls only ask for the text again. OptionsPage takes the label of its reset link from here, and
 * UnsavedChangesBox takes its title and the sentences around its page list.
 */
#include "options_widget/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace options_widget_impl {
namespace Msg {

const QString& resetToDefault() {
  // The table is static, so the Tr object does not end with the call that returns a reference
  // obtained from it. C++ initialises it once even if several threads make the first call
  // together. Designated initialisers must follow the order in which Tr declares its members, so a
  // new language has to go in at its declared place in every table.
  static const Tr tr({.de = "Standard",
                      .en = "Default",
                      .es = "Predeterminado",
                      .fr = "Par défaut",
                      .hu = "Alapértelmezett",
                      .ro = "Implicit",
                      .ru = "По умолчанию",
                      .tr = "Varsayılan",
                      .uk = "За замовчуванням",
                      .zh = "默认"});
  return tr.text();
}

const QString& revert() {
  static const Tr tr({.de = "Zurück",
                      .en = "Revert",
                      .es = "Restaurar",
                      .fr = "Restaurer",
                      .hu = "Vissza",
                      .ro = "Restaurează",
                      .ru = "Вернуть",
                      .tr = "Geri",
                      .uk = "Повернути",
                      .zh = "还原"});
  return tr.text();
}

const QString& unsavedChanges() {
  static const Tr tr({.de = "Nicht gespeicherte Änderungen",
                      .en = "Unsaved changes",
                      .es = "Cambios no guardados",
                      .fr = "Modifications non enregistrées",
                      .hu = "Nem mentett módosítások",
                      .ro = "Modificări nesalvate",
                      .ru = "Несохраненные изменения",
                      .tr = "Kaydedilmemiş değişiklikler",
                      .uk = "Незбережені зміни",
                      .zh = "未保存的更改"});
  return tr.text();
}

// The text ends in a colon because UnsavedChangesBox::createText() puts an empty line and then the
// bulleted page titles straight after it.
const QString& youHaveUnsavedChangesInTheFollowingOptionPages() {
  static const Tr tr(
      {.de = "Sie haben nicht gespeicherte Änderungen auf den folgenden Einstellungsseiten:",
       .en = "You have unsaved changes in the following option pages:",
       .es = "Tiene cambios no guardados en las siguientes páginas de opciones:",
       .fr = "Vous avez des modifications non enregistrées dans les pages d’options suivantes:",
       .hu = "Nem mentett módosításai vannak a következő beállítási oldalakon:",
       .ro = "Aveți modificări nesalvate în următoarele pagini de opțiuni:",
       .ru = "У вас есть несохранённые изменения на следующих страницах настроек:",
       .tr = "Aşağıdaki ayar sayfalarında kaydedilmemiş değişiklikleriniz var:",
       .uk = "У вас є незбережені зміни на таких сторінках параметрів:",
       .zh = "您在以下选项页面中有未保存的更改："});
  return tr.text();
}

// Closes the same message, below the list; Save and Don't Save are the answers, so each
// translation has to stay a question that they fit.
const QString& doYouWantToSaveTheChanges() {
  static const Tr tr({.de = "Möchten Sie die Änderungen speichern?",
                      .en = "Do you want to save the changes?",
                      .es = "¿Desea guardar los cambios?",
                      .fr = "Voulez-vous enregistrer les modifications?",
                      .hu = "Szeretné menteni a módosításokat?",
                      .ro = "Doriți să salvați modificările?",
                      .ru = "Вы хотите сохранить изменения?",
                      .tr = "Değişiklikleri kaydetmek istiyor musunuz?",
                      .uk = "Бажаєте зберегти зміни?",
                      .zh = "您要保存更改吗？"});
  return tr.text();
}

}  // namespace Msg
}  // namespace options_widget_impl
