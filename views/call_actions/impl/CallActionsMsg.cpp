/*
 * Supplies the call actions' labels in ten languages, each set of texts built on first use and
 * then kept for the rest of the program.
 */
#include "views/call_actions/impl/CallActionsMsg.h"

#include "core/internationalization/Tr.h"

namespace call_actions_impl {
namespace Msg {

const QString& call() {
  // Designated initialisers have to follow the order in which the fields are declared, so a
  // further language goes in at its declared place, here and in the other texts.
  static const Tr tr({.de = "Anrufen",
                      .en = "Call",
                      .es = "Llamar",
                      .fr = "Appeler",
                      .hu = "Hívás",
                      .ro = "Apel",
                      .ru = "Позвонить",
                      .tr = "Ara",
                      .uk = "Зателефонувати",
                      .zh = "呼叫"});
  // The caller gets a reference, which has to outlive this call. A tr that was not static would be
  // destroyed on return.
  return tr.text();
}

const QString& endCall() {
  static const Tr tr({.de = "Anruf beenden",
                      .en = "End call",
                      .es = "Finalizar llamada",
                      .fr = "Raccrocher",
                      .hu = "Hívás befejezése",
                      .ro = "Încheie apelul",
                      .ru = "Завершить звонок",
                      .tr = "Aramayı bitir",
                      .uk = "Завершити дзвінок",
                      .zh = "结束通话"});
  return tr.text();
}

const QString& sendNudge() {
  static const Tr tr({.de = "Anstupsen",
                      .en = "Send Nudge",
                      .es = "Enviar zumbido",
                      .fr = "Envoyer un wizz",
                      .hu = "Bökés küldése",
                      .ro = "Trimite un semnal",
                      .ru = "Отправить сигнал",
                      .tr = "Dürtme gönder",
                      .uk = "Надіслати сигнал",
                      .zh = "发送提醒"});
  return tr.text();
}

}  // namespace Msg
}  // namespace call_actions_impl
