#pragma once
// The table behind an enumeration value class: each enumerator with its fixed name, in ascending
// numeric order. name(), fromInt() and all() of a value class look their answers up here; the
// value class itself logs what is unexpected, so that the log line names its own source file:
//
//   constexpr EnumValueName<UserStatus::Value> kNames[] = {
//       {UserStatus::Active, "Active"}, {UserStatus::Suspended, "Suspended"}, ...};
//
//   QString UserStatus::name() const {
//     const QString name = EnumValueTable::nameOf(kNames, m_value);
//     if (name.isNull()) {
//       qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
//       return QString::number(EnumValueTable::number(m_value));
//     }
//     return name;
//   }
#include <QList>
#include <QString>

#include <cstddef>
#include <optional>
#include <type_traits>

template <typename Value>
struct EnumValueName {
  Value value;
  const char* name;  // ASCII
};

class EnumValueTable {
 public:
  EnumValueTable() = delete;

  // The number of an enumerator as an int: a qint8 enumerator streamed into a log as it is
  // could come out as a character.
  template <typename Value>
  static int number(Value value) {
    return static_cast<int>(static_cast<std::underlying_type_t<Value>>(value));
  }

  // The name of the value, or a null text when the table lacks it.
  template <typename Value, std::size_t N>
  static QString nameOf(const EnumValueName<Value> (&table)[N], Value value) {
    for (const EnumValueName<Value>& entry : table) {
      if (entry.value == value)
        return QString::fromLatin1(entry.name);
    }
    return QString();
  }

  // The enumerator with the number, or nothing when the table lacks it (gaps included).
  template <typename Value, std::size_t N>
  static std::optional<Value> valueOf(const EnumValueName<Value> (&table)[N], int intValue) {
    for (const EnumValueName<Value>& entry : table) {
      if (number(entry.value) == intValue)
        return entry.value;
    }
    return std::nullopt;
  }

  // Every value of the table, as the value class T, in table order. For all(): keep the result in
  // a function-local static, e.g. static const QList<UserStatus> all = values<UserStatus>(kNames);
  template <typename T, typename Value, std::size_t N>
  static QList<T> values(const EnumValueName<Value> (&table)[N]) {
    QList<T> result;
    result.reserve(qsizetype(N));
    for (const EnumValueName<Value>& entry : table)
      result.append(T(entry.value));
    return result;
  }
};
