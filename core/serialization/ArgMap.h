#pragma once
// A tagged record: signed 16-bit keys, each holding one typed value, with a canonical byte form
// built on ArgList. The extensible property blobs of the shared data model are written with it;
// a reader asks each key with a default, so absent keys read as the default and unknown keys are
// ignored.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>

#include "core/serialization/ArgList.h"

class ArgMap {
 public:
  ArgMap() = default;

  // Each insert replaces whatever the key held, of any type.
  void insertBool(short key, bool value);
  void insertInt8(short key, signed char value);
  void insertUInt8(short key, unsigned char value);
  void insertInt16(short key, short value);
  void insertUInt16(short key, unsigned short value);
  void insertInt32(short key, int value);
  void insertUInt32(short key, unsigned int value);
  void insertInt64(short key, long long value);
  void insertUInt64(short key, unsigned long long value);
  void insertFloat(short key, float value);
  void insertDouble(short key, double value);
  void insertInt8List(short key, const QList<signed char>& value);
  void insertUInt8List(short key, const QList<unsigned char>& value);
  void insertInt16List(short key, const QList<short>& value);
  void insertUInt16List(short key, const QList<unsigned short>& value);
  void insertInt32List(short key, const QList<int>& value);
  void insertUInt32List(short key, const QList<unsigned int>& value);
  void insertInt64List(short key, const QList<long long>& value);
  void insertUInt64List(short key, const QList<unsigned long long>& value);
  void insertFloatList(short key, const QList<float>& value);
  void insertDoubleList(short key, const QList<double>& value);
  void insertByteArray(short key, const QByteArray& value);
  void insertString(short key, const QString& value);
  void insertStringList(short key, const QList<QString>& value);
  void insertPoint(short key, const QPoint& value);
  void insertSize(short key, const QSize& value);
  void insertRect(short key, const QRect& value);
  void insertArgList(short key, const ArgList& value);

  // False, with *out untouched, when the key is absent or holds another type (no conversions).
  bool getBool(short key, bool* out) const;
  bool getInt8(short key, signed char* out) const;
  bool getUInt8(short key, unsigned char* out) const;
  bool getInt16(short key, short* out) const;
  bool getUInt16(short key, unsigned short* out) const;
  bool getInt32(short key, int* out) const;
  bool getUInt32(short key, unsigned int* out) const;
  bool getInt64(short key, long long* out) const;
  bool getUInt64(short key, unsigned long long* out) const;
  bool getFloat(short key, float* out) const;
  bool getDouble(short key, double* out) const;
  bool getInt8List(short key, QList<signed char>* out) const;
  bool getUInt8List(short key, QList<unsigned char>* out) const;
  bool getInt16List(short key, QList<short>* out) const;
  bool getUInt16List(short key, QList<unsigned short>* out) const;
  bool getInt32List(short key, QList<int>* out) const;
  bool getUInt32List(short key, QList<unsigned int>* out) const;
  bool getInt64List(short key, QList<long long>* out) const;
  bool getUInt64List(short key, QList<unsigned long long>* out) const;
  bool getFloatList(short key, QList<float>* out) const;
  bool getDoubleList(short key, QList<double>* out) const;
  bool getByteArray(short key, QByteArray* out) const;
  bool getString(short key, QString* out) const;
  bool getStringList(short key, QList<QString>* out) const;
  bool getPoint(short key, QPoint* out) const;
  bool getSize(short key, QSize* out) const;
  bool getRect(short key, QRect* out) const;
  bool getArgList(short key, ArgList* out) const;

  // The value, or the default when the key is absent or holds another type.
  bool getBool(short key, bool defaultValue) const;
  signed char getInt8(short key, signed char defaultValue) const;
  unsigned char getUInt8(short key, unsigned char defaultValue) const;
  short getInt16(short key, short defaultValue) const;
  unsigned short getUInt16(short key, unsigned short defaultValue) const;
  int getInt32(short key, int defaultValue) const;
  unsigned int getUInt32(short key, unsigned int defaultValue) const;
  long long getInt64(short key, long long defaultValue) const;
  unsigned long long getUInt64(short key, unsigned long long defaultValue) const;
  float getFloat(short key, float defaultValue) const;
  double getDouble(short key, double defaultValue) const;
  QList<signed char> getInt8List(short key, const QList<signed char>& defaultValue) const;
  QList<unsigned char> getUInt8List(short key, const QList<unsigned char>& defaultValue) const;
  QList<short> getInt16List(short key, const QList<short>& defaultValue) const;
  QList<unsigned short> getUInt16List(short key, const QList<unsigned short>& defaultValue) const;
  QList<int> getInt32List(short key, const QList<int>& defaultValue) const;
  QList<unsigned int> getUInt32List(short key, const QList<unsigned int>& defaultValue) const;
  QList<long long> getInt64List(short key, const QList<long long>& defaultValue) const;
  QList<unsigned long long> getUInt64List(short key, const QList<unsigned long long>& defaultValue) const;
  QList<float> getFloatList(short key, const QList<float>& defaultValue) const;
  QList<double> getDoubleList(short key, const QList<double>& defaultValue) const;
  QByteArray getByteArray(short key, const QByteArray& defaultValue) const;
  QString getString(short key, const QString& defaultValue) const;
  QList<QString> getStringList(short key, const QList<QString>& defaultValue) const;
  QPoint getPoint(short key, const QPoint& defaultValue) const;
  QSize getSize(short key, const QSize& defaultValue) const;
  QRect getRect(short key, const QRect& defaultValue) const;
  ArgList getArgList(short key, const ArgList& defaultValue) const;

  // A literal 0 as the default would otherwise be ambiguous with the out-parameter forms.
  signed char getInt8(short key, int defaultValue) const { return getInt8(key, static_cast<signed char>(defaultValue)); }
  unsigned char getUInt8(short key, int defaultValue) const { return getUInt8(key, static_cast<unsigned char>(defaultValue)); }
  short getInt16(short key, int defaultValue) const { return getInt16(key, static_cast<short>(defaultValue)); }
  unsigned short getUInt16(short key, int defaultValue) const { return getUInt16(key, static_cast<unsigned short>(defaultValue)); }
  unsigned int getUInt32(short key, int defaultValue) const { return getUInt32(key, static_cast<unsigned int>(defaultValue)); }
  long long getInt64(short key, int defaultValue) const { return getInt64(key, static_cast<long long>(defaultValue)); }
  unsigned long long getUInt64(short key, int defaultValue) const { return getUInt64(key, static_cast<unsigned long long>(defaultValue)); }
  float getFloat(short key, int defaultValue) const { return getFloat(key, static_cast<float>(defaultValue)); }
  double getDouble(short key, int defaultValue) const { return getDouble(key, static_cast<double>(defaultValue)); }

  long long size() const { return m_entries.size() / 2; }
  void clear() { m_entries.clear(); }

  // Int16 key and ByteArray value (the serialised one-element list) per key, keys ascending.
  QByteArray toByteArray() const;
  // On failure returns false and leaves *out as it was; on success replaces its whole content.
  static bool fromByteArray(const QByteArray& bytes, ArgMap* out);

  QString toString() const;

  // Both keep their keys ascending and once each, so equal maps hold equal bytes.
  bool operator==(const ArgMap& other) const { return m_entries == other.m_entries; }
  bool operator!=(const ArgMap& other) const { return !(*this == other); }

 private:
  template <typename T, typename Getter>
  bool get(short key, Getter getter, T* out) const;
  // Writes the value that append() appends to a list under key, replacing what the key held.
  template <typename Append>
  void insertValue(short key, Append append);
  short keyAt(long long entry) const;
  // The entry of key, or -1.
  long long findEntry(short key) const;

  // Entry i is the key as element 2i (Int16) and its value as element 2i+1, keys ascending and
  // each once: a value's element is the one-element list that the byte form wraps.
  ArgList m_entries;
};
