/*
 * Converts issue types between their enum value, an integer, an identifier-like name and a
 * translated text. Two tables drive this: kIssueTypeNames serves name(), both fromInt() overloads
 * and all(), while kIssueTypeTexts serves displayName() alone. A value lacking a translation
 * therefore still gets its name, and one lacking a name ends as its decimal number. A new
 * enumerator needs a row in both tables to be accepted from an integer and shown translated.
 */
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

// Designated initializers must follow the declaration order of Tr::Texts, so keep the language
// order when adding a row.
const model_types_impl::ValueTexts<IssueType::Value> kIssueTypeTexts[] = {
    {IssueType::Task,
     {.de = "Aufgabe",
      .en = "Task",
      .es = "Tarea",
      .fr = "Tâche",
      .hu = "Feladat",
      .ro = "Sarcină",
      .ru = "Задача",
      .tr = "Görev",
      .uk = "Завдання",
      .zh = "任务"}},
    {IssueType::Subtask,
     {.de = "Unteraufgabe",
      .en = "Subtask",
      .es = "Subtarea",
      .fr = "Sous-tâche",
      .hu = "Részfeladat",
      .ro = "Subsarcină",
      .ru = "Подзадача",
      .tr = "Alt görev",
      .uk = "Підзавдання",
      .zh = "子任务"}},
    {IssueType::Bug,
     {.de = "Fehler",
      .en = "Bug",
      .es = "Error",
      .fr = "Bogue",
      .hu = "Hiba",
      .ro = "Eroare",
      .ru = "Ошибка",
      .tr = "Hata",
      .uk = "Помилка",
      .zh = "缺陷"}},
    {IssueType::Epic,
     {.de = "Epic",
      .en = "Epic",
      .es = "Épica",
      .fr = "Épopée",
      .hu = "Epik",
      .ro = "Epic",
      .ru = "Эпик",
      .tr = "Epik",
      .uk = "Епік",
      .zh = "史诗"}},
    {IssueType::Story,
     {.de = "Story",
      .en = "Story",
      .es = "Historia",
      .fr = "Récit",
      .hu = "Történet",
      .ro = "Poveste",
      .ru = "История",
      .tr = "Hikâye",
      .uk = "Історія",
      .zh = "故事"}},
    {IssueType::FeatureRequest,
     {.de = "Funktionswunsch",
      .en = "Feature Request",
      .es = "Solicitud de función",
      .fr = "Demande de fonctionnalité",
      .hu = "Funkciókérés",
      .ro = "Cerere de funcționalitate",
      .ru = "Запрос функции",
      .tr = "Özellik isteği",
      .uk = "Запит функції",
      .zh = "功能请求"}},
    {IssueType::MergeRequest,
     {.de = "Merge-Request",
      .en = "Merge Request",
      .es = "Solicitud de fusión",
      .fr = "Demande de fusion",
      .hu = "Összevonási kérelem",
      .ro = "Cerere de îmbinare",
      .ru = "Запрос на слияние",
      .tr = "Birleştirme isteği",
      .uk = "Запит на злиття",
      .zh = "合并请求"}},
};
}  // namespace

// A value without a table row is logged and returned as its number, so callers still get a
// printable text.
QString IssueType::name() const {
  const QString name = EnumValueTable::nameOf(kIssueTypeNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

// Without its text row FeatureRequest would show as "FeatureRequest" instead of "Feature Request".
QString IssueType::displayName() const {
  const QString text = model_types_impl::displayTextOf(kIssueTypeTexts, m_value);
  return text.isNull() ? name() : text;
}

// The result of the other overload is ignored on purpose here: it leaves type untouched on
// failure, so an unknown number yields Task plus one log entry.
IssueType IssueType::fromInt(int intValue) {
  IssueType type = Task;
  fromInt(intValue, &type);
  return type;
}

// Writes to out only on success; on failure the caller's previous value survives, which the
// overload above relies on.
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
  // Widening to qint64 selects the integer hash, so equal types hash alike under the same seed.
  return qHash(qint64(type.value()), seed);
}
