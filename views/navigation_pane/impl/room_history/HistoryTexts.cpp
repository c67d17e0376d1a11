/*
 * Hands out translated interface texts, each from a function that builds its translations on the
 * first call and returns the text by reference. The Tr objects are function-local statics, so they
 * outlive the call and the reference does not point into a destroyed object.
 */
#include "views/navigation_pane/impl/room_history/HistoryTexts.h"

#include "core/internationalization/Tr.h"

namespace navigation_pane_impl::history_texts {

const QString& recentRoomsToolTip() {
  // The languages are designated initializers, which C++ accepts only in the order in which the
  // fields are declared; a new language has to go in at its field's place.
  static const Tr tr({.de = "Zuletzt besuchte Räume",
                      .en = "Recent rooms",
                      .es = "Salas recientes",
                      .fr = "Salons récents",
                      .hu = "Legutóbbi szobák",
                      .ro = "Camere recente",
                      .ru = "Недавние комнаты",
                      .tr = "Son odalar",
                      .uk = "Нещодавні кімнати",
                      .zh = "最近的房间"});
  return tr.text();
}

// Heads the menu, while recentRoomsToolTip belongs to the button that opens it. The two differ
// only in English and Turkish, where the title capitalises both words; a change of wording in
// another language belongs in both.
const QString& recentRoomsTitle() {
  static const Tr tr({.de = "Zuletzt besuchte Räume",
                      .en = "Recent Rooms",
                      .es = "Salas recientes",
                      .fr = "Salons récents",
                      .hu = "Legutóbbi szobák",
                      .ro = "Camere recente",
                      .ru = "Недавние комнаты",
                      .tr = "Son Odalar",
                      .uk = "Нещодавні кімнати",
                      .zh = "最近的房间"});
  return tr.text();
}

// Tool tip of the back button in NavigationHistoryWidget. The part in brackets tells this move
// through visited places from other ways back.
const QString& goBack() {
  static const Tr tr({.de = "Zurück (Navigationsverlauf)",
                      .en = "Go back (Navigation History)",
                      .es = "Atrás (historial de navegación)",
                      .fr = "Retour (historique de navigation)",
                      .hu = "Vissza (navigációs előzmények)",
                      .ro = "Înapoi (istoric de navigare)",
                      .ru = "Назад (история навигации)",
                      .tr = "Geri git (Gezinti Geçmişi)",
                      .uk = "Назад (історія навігації)",
                      .zh = "后退（导航历史）"});
  return tr.text();
}

// Counterpart of goBack, with the same words in brackets in each language, so the two are best
// changed together.
const QString& goForward() {
  static const Tr tr({.de = "Vorwärts (Navigationsverlauf)",
                      .en = "Go forward (Navigation History)",
                      .es = "Adelante (historial de navegación)",
                      .fr = "Avancer (historique de navigation)",
                      .hu = "Előre (navigációs előzmények)",
                      .ro = "Înainte (istoric de navigare)",
                      .ru = "Вперёд (история навигации)",
                      .tr = "İleri git (Gezinti Geçmişi)",
                      .uk = "Вперед (історія навігації)",
                      .zh = "前进（导航历史）"});
  return tr.text();
}

// English and Turkish capitalise both words here, as in recentRoomsTitle; the other languages keep
// sentence case.
const QString& showLog() {
  static const Tr tr({.de = "Protokoll anzeigen",
                      .en = "Show Log",
                      .es = "Mostrar registro",
                      .fr = "Afficher le journal",
                      .hu = "Napló megjelenítése",
                      .ro = "Afișează jurnalul",
                      .ru = "Показать журнал",
                      .tr = "Günlüğü Göster",
                      .uk = "Показати журнал",
                      .zh = "显示日志"});
  return tr.text();
}

}  // namespace navigation_pane_impl::history_texts
