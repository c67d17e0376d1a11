#include "views/navigation_pane/impl/room_history/HistoryTexts.h"

#include "core/internationalization/Tr.h"

namespace navigation_pane_impl::history_texts {

const QString& recentRoomsToolTip() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Zuletzt besuchte Räume")},
      {Tr::English, QStringLiteral("Recent rooms")},
      {Tr::Spanish, QStringLiteral("Salas recientes")},
      {Tr::French, QStringLiteral("Salons récents")},
      {Tr::Hungarian, QStringLiteral("Legutóbbi szobák")},
      {Tr::Romanian, QStringLiteral("Camere recente")},
      {Tr::Russian, QStringLiteral("Недавние комнаты")},
      {Tr::Turkish, QStringLiteral("Son odalar")},
      {Tr::Ukrainian, QStringLiteral("Нещодавні кімнати")},
      {Tr::Chinese, QStringLiteral("最近的房间")},
  });
  return tr.text();
}

const QString& recentRoomsTitle() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Zuletzt besuchte Räume")},
      {Tr::English, QStringLiteral("Recent Rooms")},
      {Tr::Spanish, QStringLiteral("Salas recientes")},
      {Tr::French, QStringLiteral("Salons récents")},
      {Tr::Hungarian, QStringLiteral("Legutóbbi szobák")},
      {Tr::Romanian, QStringLiteral("Camere recente")},
      {Tr::Russian, QStringLiteral("Недавние комнаты")},
      {Tr::Turkish, QStringLiteral("Son Odalar")},
      {Tr::Ukrainian, QStringLiteral("Нещодавні кімнати")},
      {Tr::Chinese, QStringLiteral("最近的房间")},
  });
  return tr.text();
}

const QString& goBack() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Zurück (Navigationsverlauf)")},
      {Tr::English, QStringLiteral("Go back (Navigation History)")},
      {Tr::Spanish, QStringLiteral("Atrás (historial de navegación)")},
      {Tr::French, QStringLiteral("Retour (historique de navigation)")},
      {Tr::Hungarian, QStringLiteral("Vissza (navigációs előzmények)")},
      {Tr::Romanian, QStringLiteral("Înapoi (istoric de navigare)")},
      {Tr::Russian, QStringLiteral("Назад (история навигации)")},
      {Tr::Turkish, QStringLiteral("Geri git (Gezinti Geçmişi)")},
      {Tr::Ukrainian, QStringLiteral("Назад (історія навігації)")},
      {Tr::Chinese, QStringLiteral("后退（导航历史）")},
  });
  return tr.text();
}

const QString& goForward() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Vorwärts (Navigationsverlauf)")},
      {Tr::English, QStringLiteral("Go forward (Navigation History)")},
      {Tr::Spanish, QStringLiteral("Adelante (historial de navegación)")},
      {Tr::French, QStringLiteral("Avancer (historique de navigation)")},
      {Tr::Hungarian, QStringLiteral("Előre (navigációs előzmények)")},
      {Tr::Romanian, QStringLiteral("Înainte (istoric de navigare)")},
      {Tr::Russian, QStringLiteral("Вперёд (история навигации)")},
      {Tr::Turkish, QStringLiteral("İleri git (Gezinti Geçmişi)")},
      {Tr::Ukrainian, QStringLiteral("Вперед (історія навігації)")},
      {Tr::Chinese, QStringLiteral("前进（导航历史）")},
  });
  return tr.text();
}

const QString& showLog() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Protokoll anzeigen")},
      {Tr::English, QStringLiteral("Show Log")},
      {Tr::Spanish, QStringLiteral("Mostrar registro")},
      {Tr::French, QStringLiteral("Afficher le journal")},
      {Tr::Hungarian, QStringLiteral("Napló megjelenítése")},
      {Tr::Romanian, QStringLiteral("Afișează jurnalul")},
      {Tr::Russian, QStringLiteral("Показать журнал")},
      {Tr::Turkish, QStringLiteral("Günlüğü Göster")},
      {Tr::Ukrainian, QStringLiteral("Показати журнал")},
      {Tr::Chinese, QStringLiteral("显示日志")},
  });
  return tr.text();
}

}  // namespace navigation_pane_impl::history_texts
