#include "views/screen_sharing_gui/ScreenSharingPictureQuality.h"

#include <QDebug>

QString ScreenSharingPictureQuality::name() const {
  switch (m_value) {
    case Lowest:
      return QStringLiteral("Lowest");
    case Low:
      return QStringLiteral("Low");
    case Medium:
      return QStringLiteral("Medium");
    case High:
      return QStringLiteral("High");
    case Highest:
      return QStringLiteral("Highest");
  }
  qCritical() << "Unexpected m_value:" << int(m_value);
  return QString::number(int(m_value));
}

ScreenSharingPictureQuality ScreenSharingPictureQuality::fromInt(int intValue) {
  for (const ScreenSharingPictureQuality& quality : all()) {
    if (quality.toInt() == intValue) {
      return quality;
    }
  }
  qCritical() << "Unexpected intValue:" << intValue;
  return Medium;
}

QList<ScreenSharingPictureQuality> ScreenSharingPictureQuality::all() {
  return {Highest, High, Medium, Low, Lowest};
}
