#pragma once
// Preferences of one window or view in the settings store: for the whole application
// ("common" / "UiPrefs" / sub key) or for one profile ("profile" / name / "UiPrefs" / sub key).
// Every read and write opens the store anew; nothing is cached, so two stores of the same keys
// always agree.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

class DpiInfo;
class QSettings;
class QWidget;

class UiPrefs {
 public:
  explicit UiPrefs(const QString& subKey);
  // An empty profile name means application-wide preferences.
  UiPrefs(const QString& profileName, const QString& subKey);

  const QString& profileName() const { return m_profileName; }
  const QString& subKey() const { return m_subKey; }

  // Enters this store's group on the settings object.
  void beginSubGroup(QSettings* settings) const;
  // The group path, segments joined by '/'.
  QString groupPath() const;

  // The client area in screen coordinates, frame excluded.
  void saveWindowGeometry(const QWidget* window) const;
  // With the window's size hints as default and minimum.
  void loadWindowGeometry(QWidget* window) const;
  // Puts the window at the stored place on the screen that holds its centre, kept inside that
  // screen's available area; a place on no screen that still exists, or nothing stored, centres
  // the window on the primary screen (nothing stored: on the screen holding the default rectangle).
  void loadWindowGeometry(const QSize& defaultSize, const QSize& minimumSize, QWidget* window) const;
  // A negative minimum becomes 320 x 200 dip; a negative default becomes the minimum; the
  // default is at least the minimum.
  static void ensureSizeConsistency(const DpiInfo& dpiInfo, QSize* defaultSize, QSize* minimumSize);

  void setValue(const QString& key, const QVariant& value) const;
  QVariant getValue(const QString& key, const QVariant& defaultValue) const;
  void setBool(const QString& key, bool value) const;
  bool getBool(const QString& key, bool defaultValue) const;
  void setInt32(const QString& key, int value) const;
  int getInt32(const QString& key, int defaultValue) const;
  void setInt64(const QString& key, qint64 value) const;
  qint64 getInt64(const QString& key, qint64 defaultValue) const;
  void setString(const QString& key, const QString& value) const;
  QString getString(const QString& key, const QString& defaultValue) const;
  void setByteArray(const QString& key, const QByteArray& value) const;
  QByteArray getByteArray(const QString& key, const QByteArray& defaultValue) const;

  // The place of a window with the stored rectangle (null: none) on screens of the given
  // geometries (available areas already shrunk by the frame margins), the first being primary.
  struct Placement {
    QRect geometry;
    int screenIndex = 0;
  };
  static Placement placeWindow(const QRect& stored, const QSize& defaultSize, const QSize& minimumSize,
                               const QList<QRect>& screenGeometries, const QList<QRect>& usableAreas,
                               int primaryIndex);

 private:
  QString m_profileName;
  QString m_subKey;
};

// Tells listeners that a window's preferences were just applied (Loaded) or written (Saved).
class UiPrefsEvent {
 public:
  enum Type { Loaded = 0, Saved = 1 };

  UiPrefsEvent(Type type, UiPrefs* prefs) : m_type(type), m_prefs(prefs) {}

  Type type() const { return m_type; }
  // Valid only while the event is being delivered.
  UiPrefs* prefs() const { return m_prefs; }

 private:
  Type m_type;
  UiPrefs* m_prefs;
};
