#include "core/prime/Version.h"

#include <QDebug>
#include <QStringList>

#include "core/prime/Scalars.h"

QString Version::toMajorMinorPatchString() const {
  return QStringLiteral("%1.%2.%3").arg(m_major).arg(m_minor).arg(m_patch);
}

QString Version::toMajorMinorPatchBuildString() const {
  return QStringLiteral("%1.%2.%3.%4").arg(m_major).arg(m_minor).arg(m_patch).arg(m_build);
}

Version Version::fromString(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
  // Keeps the loop's index within the four slots of numbers.
  if (parts.size() > 4) {
    qCritical() << "Invalid version format:" << text;
    return Version();
  }
  int numbers[4] = {0, 0, 0, 0};
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (!Scalars::fromString(parts.at(i).trimmed(), &numbers[i], 10)) {
      qCritical() << "Invalid version format:" << text;
      return Version();
    }
  }
  return Version(numbers[0], numbers[1], numbers[2], numbers[3]);
}
