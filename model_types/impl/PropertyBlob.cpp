/*
 * Stores dates in an ArgMap as 32-bit Julian day numbers, with -1 standing for no date.
 */
#include "model_types/PropertyBlob.h"

#include <QDate>

#include <limits>

namespace {
constexpr int kNoDate = -1;
}

void PropertyBlob::insertDate(ArgMap* map, short key, const QDate& date) {
  const qint64 julianDay = date.isValid() ? date.toJulianDay() : kNoDate;
  // QDate counts days in 64 bits; a day outside the 32-bit range is stored as no date rather than
  // cut to another day.
  const bool fits = julianDay >= std::numeric_limits<qint32>::min() &&
                    julianDay <= std::numeric_limits<qint32>::max();
  map->insertInt32(key, fits ? static_cast<qint32>(julianDay) : kNoDate);
}

QDate PropertyBlob::getDate(const ArgMap& map, short key) {
  const qint32 julianDay = map.getInt32(key, kNoDate);
  if (julianDay == kNoDate)
    return QDate();
  return QDate::fromJulianDay(julianDay);
}
