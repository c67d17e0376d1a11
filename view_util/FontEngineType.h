#pragma once
// The font rasterizer the user chose; takes effect at the next start.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class FontEngineType {
 public:
  enum Value : qint16 {
    Unknown = 0,
    FreeType = 1,
    Direct2D = 2,
    CoreText = 3,
  };

  FontEngineType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The number in decimal (logged) for a value outside the enumeration.
  QString name() const;

  // An unknown number is logged and becomes Unknown.
  static FontEngineType fromInt(int intValue);
  // The four values in ascending order.
  static const FlatSet<FontEngineType>& all();
  // The standard engine of this platform: FreeType.
  static Value osStandard();

  bool operator==(const FontEngineType& other) const { return m_value == other.m_value; }
  bool operator!=(const FontEngineType& other) const { return m_value != other.m_value; }
  bool operator<(const FontEngineType& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
