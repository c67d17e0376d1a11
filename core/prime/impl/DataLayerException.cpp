#include "core/prime/DataLayerException.h"

namespace {
// SQLite's primary result codes that tell what happened to the file or the row; spelled here so
// that the core does not depend on SQLite's header.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteConstraint = 19;
constexpr int kSqliteNotADatabase = 26;
}  // namespace

DataLayerException::DataLayerException(const QString& place, const QString& message, int resultCode)
    : std::runtime_error(message.toUtf8().toStdString()), m_place(place), m_resultCode(resultCode) {}

QString DataLayerException::message() const {
  return QString::fromUtf8(what());
}

QString DataLayerException::toString() const {
  // The class name alone: it also titles the message box that shows this text.
  return QLatin1String("DataLayerException at ") + m_place + QLatin1String(" - ") + message();
}

bool DataLayerException::isDiskFull() const {
  return primaryResultCode() == kSqliteFull;
}

bool DataLayerException::isDatabaseDamaged() const {
  const int primary = primaryResultCode();
  return primary == kSqliteCorrupt || primary == kSqliteNotADatabase;
}

bool DataLayerException::isConstraintFailure() const {
  return primaryResultCode() == kSqliteConstraint;
}
