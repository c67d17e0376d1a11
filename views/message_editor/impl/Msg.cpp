#include "views/message_editor/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace text_message_editor_gui_impl {

QString Msg::sendByEnter() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Mit Enter senden")},
      {Tr::English, QStringLiteral("Send by Enter")},
      {Tr::Spanish, QStringLiteral("Enviar con Enter")},
      {Tr::French, QStringLiteral("Envoyer avec Entrée")},
      {Tr::Hungarian, QStringLiteral("Küldés Enterrel")},
      {Tr::Romanian, QStringLiteral("Trimite cu Enter")},
      {Tr::Russian, QStringLiteral("Отправлять по Enter")},
      {Tr::Turkish, QStringLiteral("Enter ile gönder")},
      {Tr::Ukrainian, QStringLiteral("Надсилати за Enter")},
      {Tr::Chinese, QStringLiteral("按 Enter 发送")},
  });
  return tr.text();
}

QString Msg::newLineByEnter() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Neue Zeile mit Enter")},
      {Tr::English, QStringLiteral("New line by Enter")},
      {Tr::Spanish, QStringLiteral("Nueva línea con Enter")},
      {Tr::French, QStringLiteral("Nouvelle ligne avec Entrée")},
      {Tr::Hungarian, QStringLiteral("Új sor Enterrel")},
      {Tr::Romanian, QStringLiteral("Rând nou cu Enter")},
      {Tr::Russian, QStringLiteral("Новая строка по Enter")},
      {Tr::Turkish, QStringLiteral("Enter ile yeni satır")},
      {Tr::Ukrainian, QStringLiteral("Новий рядок за Enter")},
      {Tr::Chinese, QStringLiteral("按 Enter 换行")},
  });
  return tr.text();
}

QString Msg::newLineByCtrlEnter() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Neue Zeile mit Strg+Enter")},
      {Tr::English, QStringLiteral("New line by Ctrl+Enter")},
      {Tr::Spanish, QStringLiteral("Nueva línea con Ctrl+Enter")},
      {Tr::French, QStringLiteral("Nouvelle ligne avec Ctrl+Entrée")},
      {Tr::Hungarian, QStringLiteral("Új sor Ctrl+Enterrel")},
      {Tr::Romanian, QStringLiteral("Rând nou cu Ctrl+Enter")},
      {Tr::Russian, QStringLiteral("Новая строка по Ctrl+Enter")},
      {Tr::Turkish, QStringLiteral("Ctrl+Enter ile yeni satır")},
      {Tr::Ukrainian, QStringLiteral("Новий рядок за Ctrl+Enter")},
      {Tr::Chinese, QStringLiteral("按 Ctrl+Enter 换行")},
  });
  return tr.text();
}

QString Msg::newLineByShiftEnter() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Neue Zeile mit Umschalt+Enter")},
      {Tr::English, QStringLiteral("New line by Shift+Enter")},
      {Tr::Spanish, QStringLiteral("Nueva línea con Mayús+Enter")},
      {Tr::French, QStringLiteral("Nouvelle ligne avec Maj+Entrée")},
      {Tr::Hungarian, QStringLiteral("Új sor Shift+Enterrel")},
      {Tr::Romanian, QStringLiteral("Rând nou cu Shift+Enter")},
      {Tr::Russian, QStringLiteral("Новая строка по Shift+Enter")},
      {Tr::Turkish, QStringLiteral("Shift+Enter ile yeni satır")},
      {Tr::Ukrainian, QStringLiteral("Новий рядок за Shift+Enter")},
      {Tr::Chinese, QStringLiteral("按 Shift+Enter 换行")},
  });
  return tr.text();
}

QString Msg::sendByCtrlEnter() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Mit Strg+Enter senden")},
      {Tr::English, QStringLiteral("Send by Ctrl+Enter")},
      {Tr::Spanish, QStringLiteral("Enviar con Ctrl+Enter")},
      {Tr::French, QStringLiteral("Envoyer avec Ctrl+Entrée")},
      {Tr::Hungarian, QStringLiteral("Küldés Ctrl+Enterrel")},
      {Tr::Romanian, QStringLiteral("Trimite cu Ctrl+Enter")},
      {Tr::Russian, QStringLiteral("Отправлять по Ctrl+Enter")},
      {Tr::Turkish, QStringLiteral("Ctrl+Enter ile gönder")},
      {Tr::Ukrainian, QStringLiteral("Надсилати за Ctrl+Enter")},
      {Tr::Chinese, QStringLiteral("按 Ctrl+Enter 发送")},
  });
  return tr.text();
}

QString Msg::sendByShiftEnter() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Mit Umschalt+Enter senden")},
      {Tr::English, QStringLiteral("Send by Shift+Enter")},
      {Tr::Spanish, QStringLiteral("Enviar con Mayús+Enter")},
      {Tr::French, QStringLiteral("Envoyer avec Maj+Entrée")},
      {Tr::Hungarian, QStringLiteral("Küldés Shift+Enterrel")},
      {Tr::Romanian, QStringLiteral("Trimite cu Shift+Enter")},
      {Tr::Russian, QStringLiteral("Отправлять по Shift+Enter")},
      {Tr::Turkish, QStringLiteral("Shift+Enter ile gönder")},
      {Tr::Ukrainian, QStringLiteral("Надсилати за Shift+Enter")},
      {Tr::Chinese, QStringLiteral("按 Shift+Enter 发送")},
  });
  return tr.text();
}

QString Msg::undo() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Rückgängig")},
      {Tr::English, QStringLiteral("Undo")},
      {Tr::Spanish, QStringLiteral("Deshacer")},
      {Tr::French, QStringLiteral("Annuler")},
      {Tr::Hungarian, QStringLiteral("Visszavonás")},
      {Tr::Romanian, QStringLiteral("Anulează")},
      {Tr::Russian, QStringLiteral("Отменить")},
      {Tr::Turkish, QStringLiteral("Geri al")},
      {Tr::Ukrainian, QStringLiteral("Скасувати")},
      {Tr::Chinese, QStringLiteral("撤销")},
  });
  return tr.text();
}

QString Msg::redo() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Wiederholen")},
      {Tr::English, QStringLiteral("Redo")},
      {Tr::Spanish, QStringLiteral("Rehacer")},
      {Tr::French, QStringLiteral("Rétablir")},
      {Tr::Hungarian, QStringLiteral("Mégis")},
      {Tr::Romanian, QStringLiteral("Refă")},
      {Tr::Russian, QStringLiteral("Повторить")},
      {Tr::Turkish, QStringLiteral("Yinele")},
      {Tr::Ukrainian, QStringLiteral("Повторити")},
      {Tr::Chinese, QStringLiteral("重做")},
  });
  return tr.text();
}

QString Msg::cut() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Ausschneiden")},
      {Tr::English, QStringLiteral("Cut")},
      {Tr::Spanish, QStringLiteral("Cortar")},
      {Tr::French, QStringLiteral("Couper")},
      {Tr::Hungarian, QStringLiteral("Kivágás")},
      {Tr::Romanian, QStringLiteral("Decupează")},
      {Tr::Russian, QStringLiteral("Вырезать")},
      {Tr::Turkish, QStringLiteral("Kes")},
      {Tr::Ukrainian, QStringLiteral("Вирізати")},
      {Tr::Chinese, QStringLiteral("剪切")},
  });
  return tr.text();
}

QString Msg::copy() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Kopieren")},
      {Tr::English, QStringLiteral("Copy")},
      {Tr::Spanish, QStringLiteral("Copiar")},
      {Tr::French, QStringLiteral("Copier")},
      {Tr::Hungarian, QStringLiteral("Másolás")},
      {Tr::Romanian, QStringLiteral("Copiază")},
      {Tr::Russian, QStringLiteral("Копировать")},
      {Tr::Turkish, QStringLiteral("Kopyala")},
      {Tr::Ukrainian, QStringLiteral("Копіювати")},
      {Tr::Chinese, QStringLiteral("复制")},
  });
  return tr.text();
}

QString Msg::paste() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Einfügen")},
      {Tr::English, QStringLiteral("Paste")},
      {Tr::Spanish, QStringLiteral("Pegar")},
      {Tr::French, QStringLiteral("Coller")},
      {Tr::Hungarian, QStringLiteral("Beillesztés")},
      {Tr::Romanian, QStringLiteral("Lipește")},
      {Tr::Russian, QStringLiteral("Вставить")},
      {Tr::Turkish, QStringLiteral("Yapıştır")},
      {Tr::Ukrainian, QStringLiteral("Вставити")},
      {Tr::Chinese, QStringLiteral("粘贴")},
  });
  return tr.text();
}

QString Msg::selectAll() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Alles auswählen")},
      {Tr::English, QStringLiteral("Select All")},
      {Tr::Spanish, QStringLiteral("Seleccionar todo")},
      {Tr::French, QStringLiteral("Tout sélectionner")},
      {Tr::Hungarian, QStringLiteral("Összes kijelölése")},
      {Tr::Romanian, QStringLiteral("Selectează tot")},
      {Tr::Russian, QStringLiteral("Выделить всё")},
      {Tr::Turkish, QStringLiteral("Tümünü seç")},
      {Tr::Ukrainian, QStringLiteral("Виділити все")},
      {Tr::Chinese, QStringLiteral("全选")},
  });
  return tr.text();
}

QString Msg::addWordToUserDictionary() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Wort zum Benutzerwörterbuch hinzufügen")},
      {Tr::English, QStringLiteral("Add word to user dictionary")},
      {Tr::Spanish, QStringLiteral("Añadir la palabra al diccionario del usuario")},
      {Tr::French, QStringLiteral("Ajouter le mot au dictionnaire de l'utilisateur")},
      {Tr::Hungarian, QStringLiteral("Szó hozzáadása a felhasználói szótárhoz")},
      {Tr::Romanian, QStringLiteral("Adaugă cuvântul în dicționarul utilizatorului")},
      {Tr::Russian, QStringLiteral("Добавить слово в словарь пользователя")},
      {Tr::Turkish, QStringLiteral("Sözcüğü kullanıcı sözlüğüne ekle")},
      {Tr::Ukrainian, QStringLiteral("Додати слово до словника користувача")},
      {Tr::Chinese, QStringLiteral("将单词添加到用户词典")},
  });
  return tr.text();
}

QString Msg::ignoreAll() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Alle ignorieren")},
      {Tr::English, QStringLiteral("Ignore All")},
      {Tr::Spanish, QStringLiteral("Ignorar todo")},
      {Tr::French, QStringLiteral("Tout ignorer")},
      {Tr::Hungarian, QStringLiteral("Összes kihagyása")},
      {Tr::Romanian, QStringLiteral("Ignoră tot")},
      {Tr::Russian, QStringLiteral("Пропустить все")},
      {Tr::Turkish, QStringLiteral("Tümünü yoksay")},
      {Tr::Ukrainian, QStringLiteral("Пропустити все")},
      {Tr::Chinese, QStringLiteral("全部忽略")},
  });
  return tr.text();
}

}  // namespace text_message_editor_gui_impl
