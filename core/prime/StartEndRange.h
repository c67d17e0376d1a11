/*
 * Holds a start and an end index together with a null flag. Default construction gives the null
 * range, and the two-argument constructor always gives a non-null one without ordering or clamping
 * its arguments. Shifting and intersecting leave the object alone and return a new one.
 */
#pragma once
// A range of character indexes: start inside, end just after.
#include <QString>

class StartEndRange {
 public:
  StartEndRange() = default;
  StartEndRange(int startIndex, int endIndex)
      : m_isNull(false), m_startIndex(startIndex), m_endIndex(endIndex) {}

  bool isNull() const { return m_isNull; }
  int startIndex() const { return m_startIndex; }
  int endIndex() const { return m_endIndex; }
  int length() const { return m_endIndex - m_startIndex; }
  // Also true for the null range, since both its indexes are 0.
  bool isEmpty() const { return m_startIndex == m_endIndex; }
  bool isInRange(int index) const { return m_startIndex <= index && index < m_endIndex; }

  StartEndRange intersected(const StartEndRange& other) const;
  StartEndRange shiftedLeft(int n) const { return StartEndRange(m_startIndex - n, m_endIndex - n); }
  StartEndRange shiftedRight(int n) const { return StartEndRange(m_startIndex + n, m_endIndex + n); }

  QString toString() const;

  friend bool operator==(const StartEndRange& a, const StartEndRange& b) {
    // The flag takes part, so a null range differs from a constructed 0..0.
    return a.m_isNull == b.m_isNull && a.m_startIndex == b.m_startIndex && a.m_endIndex == b.m_endIndex;
  }
  friend bool operator!=(const StartEndRange& a, const StartEndRange& b) { return !(a == b); }

 private:
  bool m_isNull = true;
  int m_startIndex = 0;
  int m_endIndex = 0;
};
