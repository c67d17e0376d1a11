#pragma once
// Raised by the data layer when the local database cannot be opened or set up.
#include <QString>

#include <stdexcept>

class DataLayerException : public std::runtime_error {
 public:
  // place: the raising function's signature, ":" and the source line.
  DataLayerException(const QString& place, const QString& message);

  const QString& place() const { return m_place; }
  QString message() const;
  QString toString() const;

 private:
  QString m_place;
};
