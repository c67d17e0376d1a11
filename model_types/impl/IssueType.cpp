#include "model_types/IssueType.h"

#include <QDebug>
#include <QHashFunctions>

#include "model_types/EnumValueTable.h"
#include "model_types/impl/MessageKindTexts.h"

namespace {
constexpr EnumValueName<IssueType::Value> kIssueTypeNames[] = {
    {IssueType::Task, "Task"},
    {IssueType::Subtask, "Subtask"},
    {IssueType::Bug, "Bug"},
    {IssueType::Epic, "Epic"},
    {IssueType::Story, "Story"},
    {IssueType::FeatureRequest, "FeatureRequest"},
    {IssueType::MergeRequest, "MergeRequest"},
};

const model_types_impl::ValueTexts<IssueType::Value> kIssueTypeTexts[] = {
    {IssueType::Task,
     {"Aufgabe", "Task", "Tarea", "Tâche", "Feladat", "Sarcină", "Задача", "Görev", "Завдання", "任务"}},
    {IssueType::Subtask,
     {"Unteraufgabe", "Subtask", "Subtarea", "Sous-tâche", "Részfeladat", "Subsarcină", "Подзадача",
      "Alt görev", "Підзавдання", "子任务"}},
    {IssueType::Bug,
     {"Fehler", "Bug", "Error", "Bogue", "Hiba", "Eroare", "Ошибка", "Hata", "Помилка", "缺陷"}},
    {IssueType::Epic,
     {"Epic", "Epic", "Épica", "Épopée", "Epik", "Epic", "Эпик", "Epik", "Епік", "史诗"}},
    {IssueType::Story,
     {"Story", "Story", "Historia", "Récit", "Történet", "Poveste", "История", "Hikâye", "Історія",
      "故事"}},
    {IssueType::FeatureRequest,
     {"Funktionswunsch", "Feature Request", "Solicitud de función", "Demande de fonctionnalité",
      "Funkciókérés", "Cerere de funcționalitate", "Запрос функции", "Özellik isteği",
      "Запит функції", "功能请求"}},
    {IssueType::MergeRequest,
     {"Merge-Request", "Merge Request", "Solicitud de fusión", "Demande de fusion",
      "Összevonási kérelem", "Cerere de îmbinare", "Запрос на слияние", "Birleştirme isteği",
      "Запит на злиття", "合并请求"}},
};
}  // namespace

QString IssueType::name() const {
  const QString name = EnumValueTable::nameOf(kIssueTypeNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

QString IssueType::displayName() const {
  const QString text = model_types_impl::displayTextOf(kIssueTypeTexts, m_value);
  return text.isNull() ? name() : text;
}

IssueType IssueType::fromInt(int intValue) {
  IssueType type = Task;
  fromInt(intValue, &type);
  return type;
}

bool IssueType::fromInt(int intValue, IssueType* out) {
  if (const auto value = EnumValueTable::valueOf(kIssueTypeNames, intValue)) {
    *out = *value;
    return true;
  }
  qCritical() << "Unexpected value:" << intValue;
  return false;
}

const FlatSet<IssueType>& IssueType::all() {
  static const FlatSet<IssueType> all(EnumValueTable::values<IssueType>(kIssueTypeNames));
  return all;
}

size_t qHash(const IssueType& type, size_t seed) {
  return qHash(qint64(type.value()), seed);
}
