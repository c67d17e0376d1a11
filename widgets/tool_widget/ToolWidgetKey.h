#pragma once
// The identity of a tool widget: at most one tool widget per key is shown in the application,
// and a tool window keeps its place in the UI preferences under its key.
#include <QString>
#include <QtGlobal>

#include <cstddef>

class ToolWidgetKey {
 public:
  // All three strings null: a null key.
  ToolWidgetKey() = default;
  explicit ToolWidgetKey(const QString& toolWidgetName);
  ToolWidgetKey(const QString& toolWidgetName, const QString& profileName);
  ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, const QString& subKey);
  // Sub key "[id]".
  ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, qint64 id);
  // Sub key "[id1.id2]".
  ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, qint64 id1, qint64 id2);

  const QString& toolWidgetName() const { return m_toolWidgetName; }
  const QString& profileName() const { return m_profileName; }
  const QString& subKey() const { return m_subKey; }

  // Empty but non-null strings make a key that is not null.
  bool isNull() const;
  // Case-sensitive on all three strings.
  bool operator==(const ToolWidgetKey& other) const;
  bool operator!=(const ToolWidgetKey& other) const { return !(*this == other); }
  size_t hashCode(size_t seed) const;

  QString toString() const;

 private:
  QString m_toolWidgetName;
  QString m_profileName;
  QString m_subKey;
};

size_t qHash(const ToolWidgetKey& key, size_t seed = 0);
