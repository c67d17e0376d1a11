#include "core/serialization/ArgReader.h"

ArgReader::ArgReader(const ArgList& args) : m_args(&args) {}

ArgReader::ArgReader(const QByteArray& bytes) : m_ownedArgs(std::make_unique<ArgList>()), m_args(m_ownedArgs.get()) {
  if (!ArgList::fromByteArray(bytes, m_ownedArgs.get())) {
    m_errorText = QStringLiteral("Cannot create ArgList from QByteArray");
  }
}

ArgReader::~ArgReader() = default;

bool ArgReader::hasNext() const { return m_nextIndex >= 0 && m_nextIndex < m_args->size() && !hasError(); }

ArgType ArgReader::argTypeOfNext() const { return m_args->argTypeAt(m_nextIndex); }

QString ArgReader::toString() const {
  return QLatin1String("ArgReader[m_args=") + m_args->toString() + QLatin1String(", m_nextIndex=") +
         QString::number(m_nextIndex) + QLatin1String(", m_errorText=") + m_errorText + QLatin1Char(']');
}

template <typename T, typename Getter>
T ArgReader::next(Getter getter, const char* typeText, T defaultValue) {
  if (hasError()) {
    return defaultValue;
  }
  T value = defaultValue;
  if ((m_args->*getter)(m_nextIndex, &value)) {
    ++m_nextIndex;
    return value;
  }
  m_errorText = QLatin1String("Cannot read ") + QLatin1String(typeText) + QLatin1String(" by index ") +
                QString::number(m_nextIndex);
  return defaultValue;
}

bool ArgReader::nextBool() { return next<bool>(&ArgList::getBool, "bool", false); }
signed char ArgReader::nextInt8() { return next<signed char>(&ArgList::getInt8, "qint8", 0); }
unsigned char ArgReader::nextUInt8() { return next<unsigned char>(&ArgList::getUInt8, "quint8", 0); }
short ArgReader::nextInt16() { return next<short>(&ArgList::getInt16, "qint16", 0); }
unsigned short ArgReader::nextUInt16() { return next<unsigned short>(&ArgList::getUInt16, "quint16", 0); }
int ArgReader::nextInt32() { return next<int>(&ArgList::getInt32, "qint32", 0); }
unsigned int ArgReader::nextUInt32() { return next<unsigned int>(&ArgList::getUInt32, "quint32", 0); }
long long ArgReader::nextInt64() { return next<long long>(&ArgList::getInt64, "qint64", 0); }
unsigned long long ArgReader::nextUInt64() { return next<unsigned long long>(&ArgList::getUInt64, "quint64", 0); }
float ArgReader::nextFloat() { return next<float>(&ArgList::getFloat, "float", 0.0f); }
double ArgReader::nextDouble() { return next<double>(&ArgList::getDouble, "double", 0.0); }

QList<signed char> ArgReader::nextInt8List() {
  return next<QList<signed char>>(&ArgList::getInt8List, "QList<qint8>", {});
}
QList<unsigned char> ArgReader::nextUInt8List() {
  return next<QList<unsigned char>>(&ArgList::getUInt8List, "QList<quint8>", {});
}
QList<short> ArgReader::nextInt16List() { return next<QList<short>>(&ArgList::getInt16List, "QList<qint16>", {}); }
QList<unsigned short> ArgReader::nextUInt16List() {
  return next<QList<unsigned short>>(&ArgList::getUInt16List, "QList<quint16>", {});
}
QList<int> ArgReader::nextInt32List() { return next<QList<int>>(&ArgList::getInt32List, "QList<qint32>", {}); }
QList<unsigned int> ArgReader::nextUInt32List() {
  return next<QList<unsigned int>>(&ArgList::getUInt32List, "QList<quint32>", {});
}
QList<long long> ArgReader::nextInt64List() {
  return next<QList<long long>>(&ArgList::getInt64List, "QList<qint64>", {});
}
QList<unsigned long long> ArgReader::nextUInt64List() {
  return next<QList<unsigned long long>>(&ArgList::getUInt64List, "QList<quint64>", {});
}
QList<float> ArgReader::nextFloatList() { return next<QList<float>>(&ArgList::getFloatList, "QList<float>", {}); }
QList<double> ArgReader::nextDoubleList() {
  return next<QList<double>>(&ArgList::getDoubleList, "QList<double>", {});
}
QByteArray ArgReader::nextByteArray() { return next<QByteArray>(&ArgList::getByteArray, "QByteArray", {}); }
QString ArgReader::nextString() { return next<QString>(&ArgList::getString, "QString", {}); }
QList<QString> ArgReader::nextStringList() {
  return next<QList<QString>>(&ArgList::getStringList, "QStringList", {});
}
QPoint ArgReader::nextPoint() { return next<QPoint>(&ArgList::getPoint, "QPoint", QPoint(0, 0)); }
QSize ArgReader::nextSize() { return next<QSize>(&ArgList::getSize, "QSize", QSize(-1, -1)); }
QRect ArgReader::nextRect() { return next<QRect>(&ArgList::getRect, "QRect", QRect()); }
ArgList ArgReader::nextArgList() { return next<ArgList>(&ArgList::getArgList, "ArgList", {}); }
