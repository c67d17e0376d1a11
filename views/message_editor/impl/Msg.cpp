#include "views/message_editor/impl/Msg.h"

#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"

namespace text_message_editor_gui_impl {

QString Msg::sendByEnter() {
  static const Tr tr({.de = "Mit Enter senden",
                      .en = "Send by Enter",
                      .es = "Enviar con Enter",
                      .fr = "Envoyer avec Entrée",
                      .hu = "Küldés Enterrel",
                      .ro = "Trimite cu Enter",
                      .ru = "Отправлять по Enter",
                      .tr = "Enter ile gönder",
                      .uk = "Надсилати за Enter",
                      .zh = "按 Enter 发送"});
  return tr.text();
}

QString Msg::newLineByEnter() {
  static const Tr tr({.de = "Neue Zeile mit Enter",
                      .en = "New line by Enter",
                      .es = "Nueva línea con Enter",
                      .fr = "Nouvelle ligne avec Entrée",
                      .hu = "Új sor Enterrel",
                      .ro = "Rând nou cu Enter",
                      .ru = "Новая строка по Enter",
                      .tr = "Enter ile yeni satır",
                      .uk = "Новий рядок за Enter",
                      .zh = "按 Enter 换行"});
  return tr.text();
}

QString Msg::newLineByCtrlEnter() {
  static const Tr tr({.de = "Neue Zeile mit Strg+Enter",
                      .en = "New line by Ctrl+Enter",
                      .es = "Nueva línea con Ctrl+Enter",
                      .fr = "Nouvelle ligne avec Ctrl+Entrée",
                      .hu = "Új sor Ctrl+Enterrel",
                      .ro = "Rând nou cu Ctrl+Enter",
                      .ru = "Новая строка по Ctrl+Enter",
                      .tr = "Ctrl+Enter ile yeni satır",
                      .uk = "Новий рядок за Ctrl+Enter",
                      .zh = "按 Ctrl+Enter 换行"});
  return tr.text();
}

QString Msg::newLineByShiftEnter() {
  static const Tr tr({.de = "Neue Zeile mit Umschalt+Enter",
                      .en = "New line by Shift+Enter",
                      .es = "Nueva línea con Mayús+Enter",
                      .fr = "Nouvelle ligne avec Maj+Entrée",
                      .hu = "Új sor Shift+Enterrel",
                      .ro = "Rând nou cu Shift+Enter",
                      .ru = "Новая строка по Shift+Enter",
                      .tr = "Shift+Enter ile yeni satır",
                      .uk = "Новий рядок за Shift+Enter",
                      .zh = "按 Shift+Enter 换行"});
  return tr.text();
}

QString Msg::sendByCtrlEnter() {
  static const Tr tr({.de = "Mit Strg+Enter senden",
                      .en = "Send by Ctrl+Enter",
                      .es = "Enviar con Ctrl+Enter",
                      .fr = "Envoyer avec Ctrl+Entrée",
                      .hu = "Küldés Ctrl+Enterrel",
                      .ro = "Trimite cu Ctrl+Enter",
                      .ru = "Отправлять по Ctrl+Enter",
                      .tr = "Ctrl+Enter ile gönder",
                      .uk = "Надсилати за Ctrl+Enter",
                      .zh = "按 Ctrl+Enter 发送"});
  return tr.text();
}

QString Msg::sendByShiftEnter() {
  static const Tr tr({.de = "Mit Umschalt+Enter senden",
                      .en = "Send by Shift+Enter",
                      .es = "Enviar con Mayús+Enter",
                      .fr = "Envoyer avec Maj+Entrée",
                      .hu = "Küldés Shift+Enterrel",
                      .ro = "Trimite cu Shift+Enter",
                      .ru = "Отправлять по Shift+Enter",
                      .tr = "Shift+Enter ile gönder",
                      .uk = "Надсилати за Shift+Enter",
                      .zh = "按 Shift+Enter 发送"});
  return tr.text();
}

QString Msg::undo() {
  static const Tr tr({.de = "Rückgängig",
                      .en = "Undo",
                      .es = "Deshacer",
                      .fr = "Annuler",
                      .hu = "Visszavonás",
                      .ro = "Anulează",
                      .ru = "Отменить",
                      .tr = "Geri al",
                      .uk = "Скасувати",
                      .zh = "撤销"});
  return tr.text();
}

QString Msg::redo() {
  static const Tr tr({.de = "Wiederholen",
                      .en = "Redo",
                      .es = "Rehacer",
                      .fr = "Rétablir",
                      .hu = "Mégis",
                      .ro = "Refă",
                      .ru = "Повторить",
                      .tr = "Yinele",
                      .uk = "Повторити",
                      .zh = "重做"});
  return tr.text();
}

QString Msg::cut() {
  static const Tr tr({.de = "Ausschneiden",
                      .en = "Cut",
                      .es = "Cortar",
                      .fr = "Couper",
                      .hu = "Kivágás",
                      .ro = "Decupează",
                      .ru = "Вырезать",
                      .tr = "Kes",
                      .uk = "Вирізати",
                      .zh = "剪切"});
  return tr.text();
}

QString Msg::copy() {
  return TrCommon::copy();
}

QString Msg::paste() {
  return TrCommon::paste();
}

QString Msg::selectAll() {
  static const Tr tr({.de = "Alles auswählen",
                      .en = "Select All",
                      .es = "Seleccionar todo",
                      .fr = "Tout sélectionner",
                      .hu = "Összes kijelölése",
                      .ro = "Selectează tot",
                      .ru = "Выделить всё",
                      .tr = "Tümünü seç",
                      .uk = "Виділити все",
                      .zh = "全选"});
  return tr.text();
}

QString Msg::addWordToUserDictionary() {
  static const Tr tr({.de = "Wort zum Benutzerwörterbuch hinzufügen",
                      .en = "Add word to user dictionary",
                      .es = "Añadir la palabra al diccionario del usuario",
                      .fr = "Ajouter le mot au dictionnaire de l'utilisateur",
                      .hu = "Szó hozzáadása a felhasználói szótárhoz",
                      .ro = "Adaugă cuvântul în dicționarul utilizatorului",
                      .ru = "Добавить слово в словарь пользователя",
                      .tr = "Sözcüğü kullanıcı sözlüğüne ekle",
                      .uk = "Додати слово до словника користувача",
                      .zh = "将单词添加到用户词典"});
  return tr.text();
}

QString Msg::ignoreAll() {
  static const Tr tr({.de = "Alle ignorieren",
                      .en = "Ignore All",
                      .es = "Ignorar todo",
                      .fr = "Tout ignorer",
                      .hu = "Összes kihagyása",
                      .ro = "Ignoră tot",
                      .ru = "Пропустить все",
                      .tr = "Tümünü yoksay",
                      .uk = "Пропустити все",
                      .zh = "全部忽略"});
  return tr.text();
}

}  // namespace text_message_editor_gui_impl
