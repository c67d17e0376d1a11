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

}  // namespace text_message_editor_gui_impl
