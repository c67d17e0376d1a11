#pragma once
// The section of the room list a room of mine is shown in. Sections sort by their number, which
// is the order they are shown in.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class RoomsSection {
 public:
  enum Value : qint8 {
    Pinned = 0,    // my membership is pinned and not archived
    Private = 1,   // a private room, neither archived nor pinned
    Group = 2,     // a public room, neither archived nor pinned
    Archived = 3,  // my membership is archived
  };

  RoomsSection(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // English; a number outside the table is logged and given as decimal text.
  QString name() const;
  // In the current display language.
  QString displayName() const;

  // 0 to 3; any other number is logged and becomes Pinned.
  static RoomsSection fromInt(int intValue);
  // False, logged and with the output unchanged, for a number outside 0 to 3.
  static bool fromInt(int intValue, RoomsSection* roomsSection);
  // Pinned, Private, Group, Archived.
  static const FlatSet<RoomsSection>& all();

  bool operator==(const RoomsSection& other) const { return m_value == other.m_value; }
  bool operator!=(const RoomsSection& other) const { return m_value != other.m_value; }
  bool operator<(const RoomsSection& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
