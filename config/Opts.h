#pragma once
// The option tree: the text form in which every configuration section is stored.
#include <QDate>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "config/OrderedMap.h"

class Opts;
class QObject;
class XmlContent;

class OptsValues : public OrderedMap<QString, QString> {
 public:
  QString toString() const;
};

// Owns its child trees: each is created here and destroyed when replaced, cleared or with the map.
class OptsChildren {
 public:
  OptsChildren();
  OptsChildren(const OptsChildren& other);
  OptsChildren& operator=(const OptsChildren& other);
  ~OptsChildren();

  void putChild(const QString& name, const Opts& tree);
  Opts* findChild(const QString& name) const;
  Opts* getOrCreateChild(const QString& name);
  void merge(const OptsChildren& other);
  void deleteAll();

  int size() const { return m_children.size(); }
  OrderedMapEntry<QString, Opts*> entryAt(int index) const { return m_children.entryAt(index); }

  QString toString() const;
  // secretKeys: value paths below this map that are left out of the dump.
  void generateXml(XmlContent* xml, const QStringList& secretKeys = QStringList()) const;

  bool operator==(const OptsChildren& other) const;
  bool operator!=(const OptsChildren& other) const { return !(*this == other); }

 private:
  void appendCopies(const OptsChildren& other);

  OrderedMap<QString, Opts*> m_children;
};

class Opts {
 public:
  Opts();
  Opts(const Opts& other);
  Opts& operator=(const Opts& other);
  ~Opts();

  // A key holding "/" is a path through child trees ("a/b/c"); writing creates missing children.
  void putString(const QString& key, const QString& value);
  void putBool(const QString& key, bool value);
  void putInt8(const QString& key, qint8 value);
  void putUInt8(const QString& key, quint8 value);
  void putInt16(const QString& key, qint16 value);
  void putUInt16(const QString& key, quint16 value);
  void putInt32(const QString& key, qint32 value);
  void putUInt32(const QString& key, quint32 value);
  void putInt64(const QString& key, qint64 value);
  void putUInt64(const QString& key, quint64 value);
  void putFloat(const QString& key, float value);
  void putDouble(const QString& key, double value);
  void putInt32List(const QString& key, const QList<qint32>& value);
  void putInt64List(const QString& key, const QList<qint64>& value);
  // The whole key names one child holding "Size" and the items "0", "1", ...
  void putStringList(const QString& key, const QStringList& value);
  void putRect(const QString& key, const QRect& value);
  void putDate(const QString& key, const QDate& value);

  // Readers never change the tree. A missing key gives the default silently; a text that does not
  // parse gives the default and logs one critical line.
  QString getString(const QString& key, const QString& defaultValue) const;
  bool getString(const QString& key, QString* value) const;
  bool getBool(const QString& key, bool defaultValue) const;
  qint8 getInt8(const QString& key, qint8 defaultValue) const;
  quint8 getUInt8(const QString& key, quint8 defaultValue) const;
  qint16 getInt16(const QString& key, qint16 defaultValue) const;
  quint16 getUInt16(const QString& key, quint16 defaultValue) const;
  qint32 getInt32(const QString& key, qint32 defaultValue) const;
  quint32 getUInt32(const QString& key, quint32 defaultValue) const;
  qint64 getInt64(const QString& key, qint64 defaultValue) const;
  quint64 getUInt64(const QString& key, quint64 defaultValue) const;
  float getFloat(const QString& key, float defaultValue) const;
  double getDouble(const QString& key, double defaultValue) const;
  QList<qint32> getInt32List(const QString& key, const QList<qint32>& defaultValue) const;
  QList<qint64> getInt64List(const QString& key, const QList<qint64>& defaultValue) const;
  QStringList getStringList(const QString& key, const QStringList& defaultValue) const;
  bool getStringList(const QString& key, QStringList* value) const;
  QRect getRect(const QString& key, const QRect& defaultValue) const;
  // An invalid date when the key is missing or its text is not "dd MMM yyyy".
  QDate getDate(const QString& key) const;

  Opts getChild(const QString& name, const Opts& defaultTree) const;
  Opts getChild(const QObject* object, const Opts& defaultTree) const;
  Opts* getOrCreateChild(const QString& name);

  const OptsValues& values() const { return m_values; }
  const OptsChildren& children() const { return m_children; }
  bool isEmpty() const { return m_values.isEmpty() && m_children.size() == 0; }

  void clear();

  QString toString() const;
  QString toXmlString() const;
  // secretKeys: value paths ("m_password", "child/m_token") that are left out of the dump.
  void generateXml(XmlContent* xml, const QStringList& secretKeys = QStringList()) const;

  bool operator==(const Opts& other) const;
  bool operator!=(const Opts& other) const { return !(*this == other); }

 private:
  template <typename T>
  T getNumber(const QString& key, T defaultValue, const char* typeName) const;
  template <typename T>
  QList<T> getIntList(const QString& key, const QList<T>& defaultValue, const char* typeName) const;

  OptsValues m_values;
  OptsChildren m_children;
};
