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

const QString& roomSidebar() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Raum-Seitenleiste")},
      {Tr::English, QStringLiteral("Room Sidebar")},
      {Tr::Spanish, QStringLiteral("Barra lateral de la sala")},
      {Tr::French, QStringLiteral("Barre latérale du salon")},
      {Tr::Hungarian, QStringLiteral("Szoba oldalsáv")},
      {Tr::Romanian, QStringLiteral("Bara laterală a camerei")},
      {Tr::Russian, QStringLiteral("Боковая панель комнаты")},
      {Tr::Turkish, QStringLiteral("Oda kenar çubuğu")},
      {Tr::Ukrainian, QStringLiteral("Бічна панель кімнати")},
      {Tr::Chinese, QStringLiteral("房间侧边栏")},
  });
  return tr.text();
}

const QString& showRoomSidebar() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Raum-Seitenleiste anzeigen")},
      {Tr::English, QStringLiteral("Show Room Sidebar")},
      {Tr::Spanish, QStringLiteral("Mostrar barra lateral de la sala")},
      {Tr::French, QStringLiteral("Afficher la barre latérale du salon")},
      {Tr::Hungarian, QStringLiteral("Szoba oldalsáv megjelenítése")},
      {Tr::Romanian, QStringLiteral("Afișează bara laterală a camerei")},
      {Tr::Russian, QStringLiteral("Показать боковую панель комнаты")},
      {Tr::Turkish, QStringLiteral("Oda kenar çubuğunu göster")},
      {Tr::Ukrainian, QStringLiteral("Показати бічну панель кімнати")},
      {Tr::Chinese, QStringLiteral("显示房间侧边栏")},
  });
  return tr.text();
}

const QString& hideRoomSidebar() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Raum-Seitenleiste ausblenden")},
      {Tr::English, QStringLiteral("Hide Room Sidebar")},
      {Tr::Spanish, QStringLiteral("Ocultar barra lateral de la sala")},
      {Tr::French, QStringLiteral("Masquer la barre latérale du salon")},
      {Tr::Hungarian, QStringLiteral("Szoba oldalsáv elrejtése")},
      {Tr::Romanian, QStringLiteral("Ascunde bara laterală a camerei")},
      {Tr::Russian, QStringLiteral("Скрыть боковую панель комнаты")},
      {Tr::Turkish, QStringLiteral("Oda kenar çubuğunu gizle")},
      {Tr::Ukrainian, QStringLiteral("Сховати бічну панель кімнати")},
      {Tr::Chinese, QStringLiteral("隐藏房间侧边栏")},
  });
  return tr.text();
}

const QString& discussionPrefix() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Diskussion ")},
      {Tr::English, QStringLiteral("Discussion ")},
      {Tr::Spanish, QStringLiteral("Discusión ")},
      {Tr::French, QStringLiteral("Discussion ")},
      {Tr::Hungarian, QStringLiteral("Beszélgetés ")},
      {Tr::Romanian, QStringLiteral("Discuție ")},
      {Tr::Russian, QStringLiteral("Обсуждение ")},
      {Tr::Turkish, QStringLiteral("Tartışma ")},
      {Tr::Ukrainian, QStringLiteral("Обговорення ")},
      {Tr::Chinese, QStringLiteral("讨论 ")},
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
