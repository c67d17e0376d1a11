#pragma once
// How the main window shows a profile's rooms: one room, rooms side by side, or the narrow
// carousel. The number is stored in the general settings.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class ViewMode {
 public:
  enum Value : qint16 {
    Single = 0,
    Split = 1,
    Mobile = 2,
  };

  ViewMode(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The number in decimal (logged) for a value outside the enumeration.
  QString name() const;

  // An unknown number is logged and becomes Single.
  static ViewMode fromInt(int intValue);
  // The three values in ascending order.
  static const FlatSet<ViewMode>& all();

  bool operator==(const ViewMode& other) const { return m_value == other.m_value; }
  bool operator!=(const ViewMode& other) const { return m_value != other.m_value; }
  bool operator<(const ViewMode& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
