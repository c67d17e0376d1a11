#pragma once
// Lists the empty entries of a table of factories that later components fill at start-up, so that
// a forgotten entry is found by name instead of as a feature silently missing from the client.
//   return EmptySlots(QStringLiteral("RoomWidgetSlots"))("roomSidebar", roomSidebar)(...).names();
#include <QString>
#include <QStringList>

#include <functional>

class EmptySlots {
 public:
  explicit EmptySlots(const QString& table) : m_table(table) {}

  template <class Function>
  EmptySlots& operator()(const char* name, const Function& entry) {
    if (!entry) m_names << m_table + QStringLiteral("::") + QString::fromLatin1(name);
    return *this;
  }

  // An entry that replaces a built-in default when set: empty is not missing.
  template <class Function>
  EmptySlots& optional(const char*, const Function&) {
    return *this;
  }

  QStringList names() const { return m_names; }

  // A table whose every member is a factory can check at compile time that its list names them
  // all: its size is that of so many std::function objects.
  template <class Table>
  static constexpr bool holdsOnlyFactories(int count) {
    return sizeof(Table) == static_cast<size_t>(count) * sizeof(std::function<void()>);
  }

 private:
  QString m_table;
  QStringList m_names;
};
