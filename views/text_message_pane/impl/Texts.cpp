#include "views/text_message_pane/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace text_message_pane_impl::texts {

const QString& beginning() {
  static const Tr tr({.de = "ANFANG",
                      .en = "BEGINNING",
                      .es = "INICIO",
                      .fr = "DÉBUT",
                      .hu = "ELEJE",
                      .ro = "ÎNCEPUT",
                      .ru = "НАЧАЛО",
                      .tr = "BAŞLANGIÇ",
                      .uk = "ПОЧАТОК",
                      .zh = "开头"});
  return tr.text();
}

const QString& end() {
  static const Tr tr({.de = "ENDE",
                      .en = "END",
                      .es = "FINAL",
                      .fr = "FIN",
                      .hu = "VÉGE",
                      .ro = "SFÂRȘIT",
                      .ru = "КОНЕЦ",
                      .tr = "SON",
                      .uk = "КІНЕЦЬ",
                      .zh = "末尾"});
  return tr.text();
}

const QString& close() {
  static const Tr tr({.de = "SCHLIESSEN",
                      .en = "CLOSE",
                      .es = "CERRAR",
                      .fr = "FERMER",
                      .hu = "BEZÁRÁS",
                      .ro = "ÎNCHIDE",
                      .ru = "ЗАКРЫТЬ",
                      .tr = "KAPAT",
                      .uk = "ЗАКРИТИ",
                      .zh = "关闭"});
  return tr.text();
}

const QString& jumpToDate() {
  static const Tr tr({.de = "Zu Datum springen",
                      .en = "Jump to Date",
                      .es = "Ir a la fecha",
                      .fr = "Aller à la date",
                      .hu = "Ugrás dátumra",
                      .ro = "Salt la dată",
                      .ru = "Перейти к дате",
                      .tr = "Tarihe git",
                      .uk = "Перейти до дати",
                      .zh = "跳转到日期"});
  return tr.text();
}

}  // namespace text_message_pane_impl::texts
