#pragma once
// Raised by the data layer when the local database cannot be opened or set up.
#include <QString>

#include <stdexcept>

class DataLayerException : public std::runtime_error {
 public:
  // place: the raising function's signature, ":" and the source line. resultCode: the SQLite result
  // code behind the failure (extended codes as they came), 0 where SQLite gave none.
  DataLayerException(const QString& place, const QString& message, int resultCode = 0);

  const QString& place() const { return m_place; }
  QString message() const;
  QString toString() const;

  int resultCode() const { return m_resultCode; }
  // The primary code that an extended one keeps in its low byte (SQLITE_FULL for any full disk).
  int primaryResultCode() const { return m_resultCode & 0xff; }
  // The disk (or the database's own page limit) has no room left for what was written.
  bool isDiskFull() const;
  // The file is not a database, or its pages contradict each other: only a new file helps.
  bool isDatabaseDamaged() const;
  // A foreign key, a unique column or another constraint refused the row.
  bool isConstraintFailure() const;

 private:
  QString m_place;
  int m_resultCode = 0;
};
