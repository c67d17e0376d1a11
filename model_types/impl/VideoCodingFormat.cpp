/*
 * One table of value and name pairs drives the naming, the conversion from integers and the set of
 * formats, so a value without a row is unknown to all three.
 */
#include "model_types/VideoCodingFormat.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<VideoCodingFormat::Value> kVideoCodingFormatNames[] = {
    {VideoCodingFormat::Undefined, "Undefined"},
    {VideoCodingFormat::H264, "H264"},
    {VideoCodingFormat::H265, "H265"},
    {VideoCodingFormat::VP9, "VP9"},
    {VideoCodingFormat::AV1, "AV1"},
};
}  // namespace

QString VideoCodingFormat::name() const {
  const QString name = EnumValueTable::nameOf(kVideoCodingFormatNames, m_value);
  if (name.isNull()) {
    // The digits stand in for the missing name.
    qCritical() << "Unhandled case:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

VideoCodingFormat VideoCodingFormat::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kVideoCodingFormatNames, intValue))
    return *value;
  // An integer without a row becomes Undefined, so callers cannot tell it from a stored Undefined
  // except by the log.
  qCritical() << "Unexpected intValue:" << intValue;
  return Undefined;
}

const FlatSet<VideoCodingFormat>& VideoCodingFormat::all() {
  static const FlatSet<VideoCodingFormat> all(EnumValueTable::values<VideoCodingFormat>(kVideoCodingFormatNames));
  return all;
}
