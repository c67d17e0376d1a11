#pragma once
// How a profile's main widget lays out its rooms: one room, rooms side by side, or a carousel.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class UiSchemeType {
 public:
  enum Value : qint32 {
    Single = 0,
    Split = 1,
    Carousel = 2,
  };

  UiSchemeType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The number in decimal (logged) for a value outside the enumeration.
  QString name() const;

  // An unknown number is logged and becomes Single.
  static UiSchemeType fromInt(int intValue);
  // The three values in ascending order.
  static const FlatSet<UiSchemeType>& all();

  bool operator==(const UiSchemeType& other) const { return m_value == other.m_value; }
  bool operator!=(const UiSchemeType& other) const { return m_value != other.m_value; }
  bool operator<(const UiSchemeType& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
