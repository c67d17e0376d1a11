#pragma once
// The editor's five filters.
#include <QImage>
#include <QList>
#include <QMap>
#include <QtGlobal>

namespace user_picture_editor_impl {

class FilterId {
 public:
  enum Value : quint8 {
    NoFilter = 0,
    CoolTint = 1,
    WarmTint = 2,
    Sepia = 3,
    Grayscale = 4,
  };

  FilterId(Value value = NoFilter) : m_value(value) {}
  Value value() const { return m_value; }
  // In value order.
  static QList<FilterId> all();

  friend bool operator==(FilterId a, FilterId b) { return a.m_value == b.m_value; }
  friend bool operator!=(FilterId a, FilterId b) { return a.m_value != b.m_value; }

 private:
  Value m_value;
};

}  // namespace user_picture_editor_impl
