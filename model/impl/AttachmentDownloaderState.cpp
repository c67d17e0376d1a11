/*
 * Gives the readable name of a downloader state; a value outside the known ones is logged and
 * returned as its number in text.
 */
#include "model/AttachmentDownloaderState.h"

#include <QDebug>

QString AttachmentDownloaderState::name() const {
  switch (m_value) {
    case Initial: return QStringLiteral("Initial");
    case InProgress: return QStringLiteral("InProgress");
    case Completed: return QStringLiteral("Completed");
    case Failed: return QStringLiteral("Failed");
    case Paused: return QStringLiteral("Paused");
  }
  qCritical() << "Unexpected m_value:" << qint32(m_value);
  return QString::number(qint32(m_value));
}
