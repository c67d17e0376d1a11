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
     {.de = "Backlog",
      .en = "Backlog",
      .es = "Pendientes",
      .fr = "Backlog",
      .hu = "Várólista",
      .ro = "Backlog",
      .ru = "Бэклог",
      .tr = "Bekleyenler",
      .uk = "Беклог",
      .zh = "待办池"}},
    {IssueStatus::ToDo,
     {.de = "Zu erledigen",
      .en = "To Do",
      .es = "Por hacer",
      .fr = "À faire",
      .hu = "Teendő",
      .ro = "De făcut",
      .ru = "К выполнению",
      .tr = "Yapılacak",
      .uk = "До виконання",
      .zh = "待办"}},
    {IssueStatus::InProgress,
     {.de = "In Bearbeitung",
      .en = "In Progress",
      .es = "En curso",
      .fr = "En cours",
      .hu = "Folyamatban",
      .ro = "În lucru",
      .ru = "В работе",
      .tr = "Devam ediyor",
      .uk = "У роботі",
      .zh = "进行中"}},
    {IssueStatus::ToVerify,
     {.de = "Zu prüfen",
      .en = "To Verify",
      .es = "Por verificar",
      .fr = "À vérifier",
      .hu = "Ellenőrzendő",
      .ro = "De verificat",
      .ru = "На проверке",
      .tr = "Doğrulanacak",
      .uk = "На перевірці",
      .zh = "待验证"}},
    {IssueStatus::Done,
     {.de = "Erledigt",
      .en = "Done",
      .es = "Hecho",
      .fr = "Terminé",
      .hu = "Kész",
      .ro = "Finalizat",
      .ru = "Готово",
      .tr = "Tamamlandı",
      .uk = "Готово",
      .zh = "已完成"}},
    {IssueStatus::Declined,
     {.de = "Abgelehnt",
      .en = "Declined",
      .es = "Rechazado",
      .fr = "Refusé",
      .hu = "Elutasítva",
      .ro = "Respins",
      .ru = "Отклонено",
      .tr = "Reddedildi",
      .uk = "Відхилено",
      .zh = "已拒绝"}},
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
