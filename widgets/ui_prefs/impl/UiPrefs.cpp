#include "widgets/ui_prefs/UiPrefs.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "look/DpiInfo.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace {

const QString kGeometryKey = QStringLiteral("geometry");

QStringList groupSegments(const QString& profileName, const QString& subKey) {
  QStringList segments;
  if (profileName.isEmpty()) {
    segments << QStringLiteral("common");
  } else {
    segments << QStringLiteral("profile") << profileName;
  }
  segments << QStringLiteral("UiPrefs");
  if (!subKey.isEmpty()) segments << subKey;
  return segments;
}

// Every edge within the range of window coordinates, so that sizes and moves cannot overflow.
bool isWithinWindowRange(const QRect& rect) {
  for (const int edge : {rect.left(), rect.top(), rect.right(), rect.bottom()}) {
    if (edge < -QWIDGETSIZE_MAX || edge > QWIDGETSIZE_MAX) return false;
  }
  return true;
}

// QRect::isNull() computed in unsigned arithmetic: Qt's own overflows for a left or top edge at
// INT_MIN, which a stored geometry may hold; wrapping is what QRect means there.
bool isNullRect(const QRect& rect) {
  return quint32(rect.right()) == quint32(rect.left()) - 1u && quint32(rect.bottom()) == quint32(rect.top()) - 1u;
}

}  // namespace

UiPrefs::UiPrefs(const QString& subKey) : UiPrefs(QString(), subKey) {}

UiPrefs::UiPrefs(const QString& profileName, const QString& subKey) : m_profileName(profileName), m_subKey(subKey) {}

void UiPrefs::beginSubGroup(QSettings* settings) const {
  for (const QString& segment : groupSegments(m_profileName, m_subKey)) settings->beginGroup(segment);
}

QString UiPrefs::groupPath() const { return groupSegments(m_profileName, m_subKey).join(QLatin1Char('/')); }

void UiPrefs::saveWindowGeometry(const QWidget* window) const {
  if (!window || !window->isWindow()) {
    qCritical() << "Window expected";
    return;
  }
  setValue(kGeometryKey, window->geometry());
}

void UiPrefs::loadWindowGeometry(QWidget* window) const {
  if (!window || !window->isWindow()) {
    qCritical() << "Window expected";
    return;
  }
  loadWindowGeometry(window->sizeHint(), window->minimumSizeHint(), window);
}

void UiPrefs::ensureSizeConsistency(const DpiInfo& dpiInfo, QSize* defaultSize, QSize* minimumSize) {
  if (minimumSize->width() < 0 || minimumSize->height() < 0) *minimumSize = dpiInfo.dipToLogical(QSize(320, 200));
  if (defaultSize->width() < 0 || defaultSize->height() < 0) *defaultSize = *minimumSize;
  *defaultSize = defaultSize->expandedTo(*minimumSize);
}

void UiPrefs::loadWindowGeometry(const QSize& defaultSize, const QSize& minimumSize, QWidget* window) const {
  if (!window || !window->isWindow()) {
    qCritical() << "Window expected";
    return;
  }
  QSize defaults = defaultSize;
  QSize minimum = minimumSize;
  ensureSizeConsistency(DpiInfo(window), &defaults, &minimum);

  const QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* primary = QGuiApplication::primaryScreen();
  if (screens.isEmpty() || !primary) {
    window->resize(defaults);
    return;
  }
  const QMargins frame = WidgetUtil::frameMargins(window);
  QList<QRect> screenGeometries;
  QList<QRect> usableAreas;
  for (QScreen* screen : screens) {
    screenGeometries << screen->geometry();
    usableAreas << screen->availableGeometry().adjusted(frame.left(), frame.top(), -frame.right(), -frame.bottom());
  }
  // What the store holds is outside input: anything that is not a rectangle reads as nothing stored.
  const QRect stored = getValue(kGeometryKey, QVariant()).toRect();
  const Placement placement =
      placeWindow(stored, defaults, minimum, screenGeometries, usableAreas, int(screens.indexOf(primary)));
  if (QWindow* handle = window->windowHandle()) handle->setScreen(screens.at(placement.screenIndex));
  window->setGeometry(placement.geometry);
}

UiPrefs::Placement UiPrefs::placeWindow(const QRect& stored, const QSize& defaultSize, const QSize& minimumSize,
                                        const QList<QRect>& screenGeometries, const QList<QRect>& usableAreas,
                                        int primaryIndex) {
  Placement placement;
  QRect r = stored;
  bool centred = false;
  bool onPrimary = false;
  if (isNullRect(r)) {
    r = QRect(QPoint(0, 0), defaultSize);
    centred = true;
  } else if (!isWithinWindowRange(r)) {
    // Edges this far out lie on no screen, and moving them would overflow: only the size is kept.
    const qint64 width = qint64(r.right()) - r.left() + 1;
    const qint64 height = qint64(r.bottom()) - r.top() + 1;
    r = QRect(0, 0, int(std::clamp<qint64>(width, 0, QWIDGETSIZE_MAX)),
              int(std::clamp<qint64>(height, 0, QWIDGETSIZE_MAX)));
    centred = true;
    onPrimary = true;
  }
  if (r.width() < minimumSize.width()) r.setWidth(minimumSize.width());
  if (r.height() < minimumSize.height()) r.setHeight(minimumSize.height());

  placement.screenIndex = -1;
  const QPoint centre = r.center();
  for (int i = 0; i < screenGeometries.size() && !onPrimary; ++i) {
    if (screenGeometries.at(i).contains(centre)) {
      placement.screenIndex = i;
      break;
    }
  }
  if (placement.screenIndex < 0) {
    placement.screenIndex = qBound(0, primaryIndex, int(screenGeometries.size()) - 1);
    centred = true;
  }

  const QRect usable = usableAreas.value(placement.screenIndex);
  if (r.width() > usable.width()) r.setWidth(usable.width());
  if (r.height() > usable.height()) r.setHeight(usable.height());
  if (centred) {
    r.moveTo(usable.left() + (usable.width() - r.width()) / 2, usable.top() + (usable.height() - r.height()) / 2);
  } else {
    if (r.left() < usable.left()) {
      r.moveLeft(usable.left());
    } else if (r.right() > usable.right()) {
      r.moveRight(usable.right());
    }
    if (r.top() < usable.top()) {
      r.moveTop(usable.top());
    } else if (r.bottom() > usable.bottom()) {
      r.moveBottom(usable.bottom());
    }
  }
  placement.geometry = r;
  return placement;
}

void UiPrefs::setValue(const QString& key, const QVariant& value) const {
  QSettings settings;
  beginSubGroup(&settings);
  settings.setValue(key, value);
}

QVariant UiPrefs::getValue(const QString& key, const QVariant& defaultValue) const {
  QSettings settings;
  beginSubGroup(&settings);
  return settings.value(key, defaultValue);
}

void UiPrefs::setBool(const QString& key, bool value) const { setValue(key, QVariant(value)); }

bool UiPrefs::getBool(const QString& key, bool defaultValue) const {
  return getValue(key, QVariant(defaultValue)).toBool();
}

void UiPrefs::setInt32(const QString& key, int value) const { setValue(key, QVariant(value)); }

int UiPrefs::getInt32(const QString& key, int defaultValue) const {
  return getValue(key, QVariant(defaultValue)).toInt();
}

void UiPrefs::setInt64(const QString& key, qint64 value) const { setValue(key, QVariant(value)); }

qint64 UiPrefs::getInt64(const QString& key, qint64 defaultValue) const {
  return getValue(key, QVariant(defaultValue)).toLongLong();
}

void UiPrefs::setString(const QString& key, const QString& value) const { setValue(key, QVariant(value)); }

QString UiPrefs::getString(const QString& key, const QString& defaultValue) const {
  return getValue(key, QVariant(defaultValue)).toString();
}

void UiPrefs::setByteArray(const QString& key, const QByteArray& value) const { setValue(key, QVariant(value)); }

QByteArray UiPrefs::getByteArray(const QString& key, const QByteArray& defaultValue) const {
  return getValue(key, QVariant(defaultValue)).toByteArray();
}
