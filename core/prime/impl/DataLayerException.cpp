#include "core/prime/DataLayerException.h"

DataLayerException::DataLayerException(const QString& place, const QString& message)
    : std::runtime_error(message.toUtf8().toStdString()), m_place(place) {}

QString DataLayerException::message() const {
  return QString::fromUtf8(what());
}

QString DataLayerException::toString() const {
  // The class name alone: it also titles the message box that shows this text.
  return QLatin1String("DataLayerException at ") + m_place + QLatin1String(" - ") + message();
}
