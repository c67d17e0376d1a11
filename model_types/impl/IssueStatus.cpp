#include "model_types/IssueStatus.h"

#include <QDebug>
#include <QHashFunctions>

#include "model_types/EnumValueTable.h"
#include "model_types/impl/MessageKindTexts.h"

namespace {
constexpr EnumValueName<IssueStatus::Value> kIssueStatusNames[] = {
    {IssueStatus::Backlog, "Backlog"},
    {IssueStatus::ToDo, "ToDo"},
    {IssueStatus::InProgress, "InProgress"},
    {IssueStatus::ToVerify, "ToVerify"},
    {IssueStatus::Done, "Done"},
    {IssueStatus::Declined, "Declined"},
};

const model_types_impl::ValueTexts<IssueStatus::Value> kIssueStatusTexts[] = {
    {IssueStatus::Backlog,
     {"Backlog", "Backlog", "Pendientes", "Backlog", "Várólista", "Backlog", "Бэклог", "Bekleyenler",
      "Беклог", "待办池"}},
    {IssueStatus::ToDo,
     {"Zu erledigen", "To Do", "Por hacer", "À faire", "Teendő", "De făcut", "К выполнению",
      "Yapılacak", "До виконання", "待办"}},
    {IssueStatus::InProgress,
     {"In Bearbeitung", "In Progress", "En curso", "En cours", "Folyamatban", "În lucru", "В работе",
      "Devam ediyor", "У роботі", "进行中"}},
    {IssueStatus::ToVerify,
     {"Zu prüfen", "To Verify", "Por verificar", "À vérifier", "Ellenőrzendő", "De verificat",
      "На проверке", "Doğrulanacak", "На перевірці", "待验证"}},
    {IssueStatus::Done,
     {"Erledigt", "Done", "Hecho", "Terminé", "Kész", "Finalizat", "Готово", "Tamamlandı", "Готово",
      "已完成"}},
    {IssueStatus::Declined,
     {"Abgelehnt", "Declined", "Rechazado", "Refusé", "Elutasítva", "Respins", "Отклонено",
      "Reddedildi", "Відхилено", "已拒绝"}},
};
}  // namespace

QString IssueStatus::name() const {
  const QString name = EnumValueTable::nameOf(kIssueStatusNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

QString IssueStatus::displayName() const {
  const QString text = model_types_impl::displayTextOf(kIssueStatusTexts, m_value);
  return text.isNull() ? name() : text;
}

IssueStatus IssueStatus::fromInt(int intValue) {
  IssueStatus status = Backlog;
  fromInt(intValue, &status);
  return status;
}

bool IssueStatus::fromInt(int intValue, IssueStatus* out) {
  if (const auto value = EnumValueTable::valueOf(kIssueStatusNames, intValue)) {
    *out = *value;
    return true;
  }
  qCritical() << "Unexpected value:" << intValue;
  return false;
}

const FlatSet<IssueStatus>& IssueStatus::all() {
  static const FlatSet<IssueStatus> all(EnumValueTable::values<IssueStatus>(kIssueStatusNames));
  return all;
}

size_t qHash(const IssueStatus& status, size_t seed) {
  return qHash(qint64(status.value()), seed);
}
