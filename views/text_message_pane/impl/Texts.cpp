#include "views/text_message_pane/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace text_message_pane_impl::texts {

const QString& beginning() {
  static const Tr tr({
      {Tr::German, QStringLiteral("ANFANG")},
      {Tr::English, QStringLiteral("BEGINNING")},
      {Tr::Spanish, QStringLiteral("INICIO")},
      {Tr::French, QStringLiteral("DÉBUT")},
      {Tr::Hungarian, QStringLiteral("ELEJE")},
      {Tr::Romanian, QStringLiteral("ÎNCEPUT")},
      {Tr::Russian, QStringLiteral("НАЧАЛО")},
      {Tr::Turkish, QStringLiteral("BAŞLANGIÇ")},
      {Tr::Ukrainian, QStringLiteral("ПОЧАТОК")},
      {Tr::Chinese, QStringLiteral("开头")},
  });
  return tr.text();
}

const QString& end() {
  static const Tr tr({
      {Tr::German, QStringLiteral("ENDE")},
      {Tr::English, QStringLiteral("END")},
      {Tr::Spanish, QStringLiteral("FINAL")},
      {Tr::French, QStringLiteral("FIN")},
      {Tr::Hungarian, QStringLiteral("VÉGE")},
      {Tr::Romanian, QStringLiteral("SFÂRȘIT")},
      {Tr::Russian, QStringLiteral("КОНЕЦ")},
      {Tr::Turkish, QStringLiteral("SON")},
      {Tr::Ukrainian, QStringLiteral("КІНЕЦЬ")},
      {Tr::Chinese, QStringLiteral("末尾")},
  });
  return tr.text();
}

const QString& close() {
  static const Tr tr({
      {Tr::German, QStringLiteral("SCHLIESSEN")},
      {Tr::English, QStringLiteral("CLOSE")},
      {Tr::Spanish, QStringLiteral("CERRAR")},
      {Tr::French, QStringLiteral("FERMER")},
      {Tr::Hungarian, QStringLiteral("BEZÁRÁS")},
      {Tr::Romanian, QStringLiteral("ÎNCHIDE")},
      {Tr::Russian, QStringLiteral("ЗАКРЫТЬ")},
      {Tr::Turkish, QStringLiteral("KAPAT")},
      {Tr::Ukrainian, QStringLiteral("ЗАКРИТИ")},
      {Tr::Chinese, QStringLiteral("关闭")},
  });
  return tr.text();
}

const QString& jumpToDate() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Zu Datum springen")},
      {Tr::English, QStringLiteral("Jump to Date")},
      {Tr::Spanish, QStringLiteral("Ir a la fecha")},
      {Tr::French, QStringLiteral("Aller à la date")},
      {Tr::Hungarian, QStringLiteral("Ugrás dátumra")},
      {Tr::Romanian, QStringLiteral("Salt la dată")},
      {Tr::Russian, QStringLiteral("Перейти к дате")},
      {Tr::Turkish, QStringLiteral("Tarihe git")},
      {Tr::Ukrainian, QStringLiteral("Перейти до дати")},
      {Tr::Chinese, QStringLiteral("跳转到日期")},
  });
  return tr.text();
}

}  // namespace text_message_pane_impl::texts
