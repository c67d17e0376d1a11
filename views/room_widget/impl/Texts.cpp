#include "views/room_widget/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace room_widget_impl::texts {

const QString& messenger() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Messenger")},
      {Tr::English, QStringLiteral("Messenger")},
      {Tr::Spanish, QStringLiteral("Mensajero")},
      {Tr::French, QStringLiteral("Messagerie")},
      {Tr::Hungarian, QStringLiteral("Üzenetküldő")},
      {Tr::Romanian, QStringLiteral("Mesagerie")},
      {Tr::Russian, QStringLiteral("Сообщения")},
      {Tr::Turkish, QStringLiteral("Mesajlaşma")},
      {Tr::Ukrainian, QStringLiteral("Повідомлення")},
      {Tr::Chinese, QStringLiteral("消息")},
  });
  return tr.text();
}

const QString& possessiveScreen() {
  static const Tr tr({
      {Tr::German, QStringLiteral("s Bildschirm")},
      {Tr::English, QStringLiteral("'s Screen")},
      {Tr::Spanish, QStringLiteral(" - pantalla")},
      {Tr::French, QStringLiteral(" - écran")},
      {Tr::Hungarian, QStringLiteral(" képernyője")},
      {Tr::Romanian, QStringLiteral(" - ecran")},
      {Tr::Russian, QStringLiteral(" - экран")},
      {Tr::Turkish, QStringLiteral(" - ekran")},
      {Tr::Ukrainian, QStringLiteral(" - екран")},
      {Tr::Chinese, QStringLiteral("的屏幕")},
  });
  return tr.text();
}

const QString& openFileSecurityWarning() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Datei öffnen - Sicherheitswarnung")},
      {Tr::English, QStringLiteral("Open File - Security Warning")},
  });
  return tr.text();
}

const QString& fileIsExecutableQuestion() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Die Datei <b>%1</b> ist ausführbar. <br/><br/>Möchten Sie diese Datei ausführen?<br/><br/>")},
      {Tr::English, QStringLiteral("The file <b>%1</b> is executable. <br/><br/>Do you want to run this file?<br/><br/>")},
  });
  return tr.text();
}

}  // namespace room_widget_impl::texts
