/*
 * Holds the pane's texts in ten languages, each in a function that builds its static Tr at the
 * first call and returns the text that Tr gives. Nothing is built at program start, so the texts
 * do not depend on the order in which static objects elsewhere are initialised.
 */
#include "views/navigation_pane/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace navigation_pane_impl::texts {

const QString& navigationPane() {
  // The initialisers are designated, so C++ wants the languages in the order in which their struct
  // declares them; a new language has to go in at its declared place.
  static const Tr tr({.de = "Navigationsbereich",
                      .en = "Navigation Pane",
                      .es = "Panel de navegación",
                      .fr = "Volet de navigation",
                      .hu = "Navigációs panel",
                      .ro = "Panou de navigare",
                      .ru = "Панель навигации",
                      .tr = "Gezinti Bölmesi",
                      .uk = "Панель навігації",
                      .zh = "导航窗格"});
  return tr.text();
}

const QString& normalList() {
  static const Tr tr({.de = "Normale Liste",
                      .en = "Normal List",
                      .es = "Lista normal",
                      .fr = "Liste normale",
                      .hu = "Normál lista",
                      .ro = "Listă normală",
                      .ru = "Обычный список",
                      .tr = "Normal Liste",
                      .uk = "Звичайний список",
                      .zh = "普通列表"});
  return tr.text();
}

const QString& compactList() {
  static const Tr tr({.de = "Kompakte Liste",
                      .en = "Compact List",
                      .es = "Lista compacta",
                      .fr = "Liste compacte",
                      .hu = "Tömör lista",
                      .ro = "Listă compactă",
                      .ru = "Компактный список",
                      .tr = "Sıkışık Liste",
                      .uk = "Компактний список",
                      .zh = "紧凑列表"});
  return tr.text();
}

// Title of the group box round the two list modes above.
const QString& roomListDisplayMode() {
  static const Tr tr({.de = "Anzeige der Raumliste",
                      .en = "Room list display mode",
                      .es = "Modo de visualización de la lista de salas",
                      .fr = "Affichage de la liste des salons",
                      .hu = "Szobalista megjelenítése",
                      .ro = "Modul de afișare a listei de camere",
                      .ru = "Вид списка комнат",
                      .tr = "Oda listesi görünümü",
                      .uk = "Вигляд списку кімнат",
                      .zh = "房间列表显示方式"});
  return tr.text();
}

// Each text carries its own separator, so whatever follows is appended directly: English ends in a
// colon and a space, French has a space before the colon too, and Chinese uses a full-width colon
// with no space after it. A space added by the caller would be doubled in the other nine
// languages.
const QString& youPrefix() {
  static const Tr tr({.de = "Sie: ",
                      .en = "You: ",
                      .es = "Tú: ",
                      .fr = "Vous : ",
                      .hu = "Ön: ",
                      .ro = "Tu: ",
                      .ru = "Вы: ",
                      .tr = "Siz: ",
                      .uk = "Ви: ",
                      .zh = "你："});
  return tr.text();
}

}  // namespace navigation_pane_impl::texts
