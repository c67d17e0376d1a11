#pragma once
// Reads the elements of one argument list in order, one typed read per field. The first failed read
// sets a sticky error text; every read after it returns its default, so a reader function can read
// all its fields unconditionally and check hasError() once at the end.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgType.h"

class ArgReader {
 public:
  // Reads the caller's list, which must outlive the reader and stay unchanged while it is read.
  explicit ArgReader(const ArgList& args);
  // A temporary list would be gone before the first read.
  explicit ArgReader(ArgList&& args) = delete;
  // Parses the bytes into a list of its own; malformed bytes leave the reader failed
  // ("Cannot create ArgList from QByteArray") over an empty list.
  explicit ArgReader(const QByteArray& bytes);
  ~ArgReader();
  ArgReader(const ArgReader&) = delete;
  ArgReader& operator=(const ArgReader&) = delete;

  bool hasError() const { return !m_errorText.isEmpty(); }
  const QString& errorText() const { return m_errorText; }
  // False after any failure, even when elements remain.
  bool hasNext() const;
  // Type of the element at the read index (the one whose read failed, after a failure).
  ArgType argTypeOfNext() const;
  QString toString() const;

  bool nextBool();
  signed char nextInt8();
  unsigned char nextUInt8();
  short nextInt16();
  unsigned short nextUInt16();
  int nextInt32();
  unsigned int nextUInt32();
  long long nextInt64();
  unsigned long long nextUInt64();
  float nextFloat();
  double nextDouble();
  QList<signed char> nextInt8List();
  QList<unsigned char> nextUInt8List();
  QList<short> nextInt16List();
  QList<unsigned short> nextUInt16List();
  QList<int> nextInt32List();
  QList<unsigned int> nextUInt32List();
  QList<long long> nextInt64List();
  QList<unsigned long long> nextUInt64List();
  QList<float> nextFloatList();
  QList<double> nextDoubleList();
  QByteArray nextByteArray();
  QString nextString();
  QList<QString> nextStringList();
  QPoint nextPoint();
  // An invalid size (-1 x -1) when the read fails.
  QSize nextSize();
  QRect nextRect();
  ArgList nextArgList();

 private:
  template <typename T, typename Getter>
  T next(Getter getter, const char* typeText, T defaultValue);

  std::unique_ptr<ArgList> m_ownedArgs;
  const ArgList* m_args;
  long long m_nextIndex = 0;
  QString m_errorText;
};
