#include "views/call_actions/impl/CallActionsMsg.h"

#include <QMap>
#include <QStringList>

#include "core/internationalization/Tr.h"

namespace call_actions_impl {
namespace Msg {

namespace {
// One "|"-separated text per language: German, English, Spanish, French, Hungarian, Romanian,
// Russian, Turkish, Ukrainian, Chinese.
Tr callActionsTr(const char* texts) {
  const QStringList parts = QString::fromUtf8(texts).split(QLatin1Char('|'));
  QMap<Tr::LanguageId, QString> map;
  const QList<Tr::LanguageId> ids = Tr::allLanguageIds();
  for (qsizetype i = 0; i < parts.size() && i < ids.size(); ++i) map.insert(ids.at(i), parts.at(i));
  return Tr(map);
}
}  // namespace

const QString& call() {
  static const Tr tr = callActionsTr("Anrufen|Call|Llamar|Appeler|Hívás|Apel|Позвонить|Ara|Зателефонувати|呼叫");
  return tr.text();
}

const QString& endCall() {
  static const Tr tr = callActionsTr(
      "Anruf beenden|End call|Finalizar llamada|Raccrocher|Hívás befejezése|Încheie apelul|Завершить звонок|Aramayı "
      "bitir|Завершити дзвінок|结束通话");
  return tr.text();
}

const QString& sendNudge() {
  static const Tr tr = callActionsTr(
      "Anstupsen|Send Nudge|Enviar zumbido|Envoyer un wizz|Bökés küldése|Trimite un semnal|Отправить сигнал|Dürtme "
      "gönder|Надіслати сигнал|发送提醒");
  return tr.text();
}

}  // namespace Msg
}  // namespace call_actions_impl
