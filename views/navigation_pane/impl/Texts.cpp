#include "views/navigation_pane/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace navigation_pane_impl::texts {

const QString& navigationPane() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Navigationsbereich")},
      {Tr::English, QStringLiteral("Navigation Pane")},
      {Tr::Spanish, QStringLiteral("Panel de navegación")},
      {Tr::French, QStringLiteral("Volet de navigation")},
      {Tr::Hungarian, QStringLiteral("Navigációs panel")},
      {Tr::Romanian, QStringLiteral("Panou de navigare")},
      {Tr::Russian, QStringLiteral("Панель навигации")},
      {Tr::Turkish, QStringLiteral("Gezinti Bölmesi")},
      {Tr::Ukrainian, QStringLiteral("Панель навігації")},
      {Tr::Chinese, QStringLiteral("导航窗格")},
  });
  return tr.text();
}

const QString& normalList() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Normale Liste")},
      {Tr::English, QStringLiteral("Normal List")},
      {Tr::Spanish, QStringLiteral("Lista normal")},
      {Tr::French, QStringLiteral("Liste normale")},
      {Tr::Hungarian, QStringLiteral("Normál lista")},
      {Tr::Romanian, QStringLiteral("Listă normală")},
      {Tr::Russian, QStringLiteral("Обычный список")},
      {Tr::Turkish, QStringLiteral("Normal Liste")},
      {Tr::Ukrainian, QStringLiteral("Звичайний список")},
      {Tr::Chinese, QStringLiteral("普通列表")},
  });
  return tr.text();
}

const QString& compactList() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Kompakte Liste")},
      {Tr::English, QStringLiteral("Compact List")},
      {Tr::Spanish, QStringLiteral("Lista compacta")},
      {Tr::French, QStringLiteral("Liste compacte")},
      {Tr::Hungarian, QStringLiteral("Tömör lista")},
      {Tr::Romanian, QStringLiteral("Listă compactă")},
      {Tr::Russian, QStringLiteral("Компактный список")},
      {Tr::Turkish, QStringLiteral("Sıkışık Liste")},
      {Tr::Ukrainian, QStringLiteral("Компактний список")},
      {Tr::Chinese, QStringLiteral("紧凑列表")},
  });
  return tr.text();
}

const QString& roomListDisplayMode() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Anzeige der Raumliste")},
      {Tr::English, QStringLiteral("Room list display mode")},
      {Tr::Spanish, QStringLiteral("Modo de visualización de la lista de salas")},
      {Tr::French, QStringLiteral("Affichage de la liste des salons")},
      {Tr::Hungarian, QStringLiteral("Szobalista megjelenítése")},
      {Tr::Romanian, QStringLiteral("Modul de afișare a listei de camere")},
      {Tr::Russian, QStringLiteral("Вид списка комнат")},
      {Tr::Turkish, QStringLiteral("Oda listesi görünümü")},
      {Tr::Ukrainian, QStringLiteral("Вигляд списку кімнат")},
      {Tr::Chinese, QStringLiteral("房间列表显示方式")},
  });
  return tr.text();
}

const QString& youPrefix() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Sie: ")},
      {Tr::English, QStringLiteral("You: ")},
      {Tr::Spanish, QStringLiteral("Tú: ")},
      {Tr::French, QStringLiteral("Vous : ")},
      {Tr::Hungarian, QStringLiteral("Ön: ")},
      {Tr::Romanian, QStringLiteral("Tu: ")},
      {Tr::Russian, QStringLiteral("Вы: ")},
      {Tr::Turkish, QStringLiteral("Siz: ")},
      {Tr::Ukrainian, QStringLiteral("Ви: ")},
      {Tr::Chinese, QStringLiteral("你：")},
  });
  return tr.text();
}

}  // namespace navigation_pane_impl::texts
