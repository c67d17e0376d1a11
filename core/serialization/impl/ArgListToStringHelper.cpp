#include "core/serialization/impl/ArgListToStringHelper.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include "core/serialization/ArgList.h"
#include "core/serialization/impl/LittleEndian.h"

namespace serialization_impl {

namespace {

// Lists of this many items or more show only their first and last few.
constexpr qsizetype kAbbreviateFrom = 8;
constexpr qsizetype kItemsShownAtEachEnd = 3;

QString numberText(signed char value) { return QString::number(int(value)); }
QString numberText(unsigned char value) { return QString::number(uint(value)); }
QString numberText(short value) { return QString::number(value); }
QString numberText(unsigned short value) { return QString::number(value); }
QString numberText(int value) { return QString::number(value); }
QString numberText(unsigned int value) { return QString::number(value); }
QString numberText(long long value) { return QString::number(value); }
QString numberText(unsigned long long value) { return QString::number(value); }
QString numberText(float value) { return QString::number(double(value), 'g', 6); }
QString numberText(double value) { return QString::number(value, 'g', 6); }

template <typename T>
void appendItems(const QList<T>& values, qsizetype from, qsizetype to, QString* text) {
  for (qsizetype i = from; i < to; ++i) {
    if (i > from) {
      text->append(QLatin1String(", "));
    }
    text->append(numberText(values.at(i)));
  }
}

template <typename T>
QString numericListText(QLatin1String itemName, const QList<T>& values) {
  QString text = itemName + QLatin1String("List(") + QString::number(values.size()) + QLatin1String(")[");
  if (values.size() < kAbbreviateFrom) {
    appendItems(values, 0, values.size(), &text);
  } else {
    appendItems(values, 0, kItemsShownAtEachEnd, &text);
    text.append(QLatin1String(" .. "));
    appendItems(values, values.size() - kItemsShownAtEachEnd, values.size(), &text);
  }
  text.append(QLatin1Char(']'));
  return text;
}

QString unreadable(ArgType type, bool scalar) {
  return type.name() + (scalar ? QLatin1String(":?") : QLatin1String("[?]"));
}

template <typename T, typename Getter>
QString scalarText(const ArgList& list, long long index, ArgType type, Getter getter) {
  T value{};
  if (!(list.*getter)(index, &value)) {
    return unreadable(type, true);
  }
  return type.name() + QLatin1Char(':') + numberText(value);
}

template <typename T, typename Getter, typename Formatter>
QString listText(const ArgList& list, long long index, ArgType type, Getter getter, Formatter formatter) {
  QList<T> values;
  if (!(list.*getter)(index, &values)) {
    return unreadable(type, false);
  }
  return formatter(values);
}

}  // namespace

QString ArgListToStringHelper::elementText(const ArgList& list, long long index) {
  const ArgType type = list.argTypeAt(index);
  switch (type.value()) {
    case ArgType::Bool: {
      bool value = false;
      if (!list.getBool(index, &value)) {
        return unreadable(type, true);
      }
      return type.name() + (value ? QLatin1String(":true") : QLatin1String(":false"));
    }
    case ArgType::Int8:
      return scalarText<signed char>(list, index, type, &ArgList::getInt8);
    case ArgType::UInt8:
      return scalarText<unsigned char>(list, index, type, &ArgList::getUInt8);
    case ArgType::Int16:
      return scalarText<short>(list, index, type, &ArgList::getInt16);
    case ArgType::UInt16:
      return scalarText<unsigned short>(list, index, type, &ArgList::getUInt16);
    case ArgType::Int32:
      return scalarText<int>(list, index, type, &ArgList::getInt32);
    case ArgType::UInt32:
      return scalarText<unsigned int>(list, index, type, &ArgList::getUInt32);
    case ArgType::Int64:
      return scalarText<long long>(list, index, type, &ArgList::getInt64);
    case ArgType::UInt64:
      return scalarText<unsigned long long>(list, index, type, &ArgList::getUInt64);
    case ArgType::Float:
      return scalarText<float>(list, index, type, &ArgList::getFloat);
    case ArgType::Double:
      return scalarText<double>(list, index, type, &ArgList::getDouble);
    case ArgType::Int8List:
      return listText<signed char>(list, index, type, &ArgList::getInt8List, &ArgListToStringHelper::toStringInt8List);
    case ArgType::UInt8List:
      return listText<unsigned char>(list, index, type, &ArgList::getUInt8List,
                                     &ArgListToStringHelper::toStringUInt8List);
    case ArgType::Int16List:
      return listText<short>(list, index, type, &ArgList::getInt16List, &ArgListToStringHelper::toStringInt16List);
    case ArgType::UInt16List:
      return listText<unsigned short>(list, index, type, &ArgList::getUInt16List,
                                      &ArgListToStringHelper::toStringUInt16List);
    case ArgType::Int32List:
      return listText<int>(list, index, type, &ArgList::getInt32List, &ArgListToStringHelper::toStringInt32List);
    case ArgType::UInt32List:
      return listText<unsigned int>(list, index, type, &ArgList::getUInt32List,
                                    &ArgListToStringHelper::toStringUInt32List);
    case ArgType::Int64List:
      return listText<long long>(list, index, type, &ArgList::getInt64List,
                                 &ArgListToStringHelper::toStringInt64List);
    case ArgType::UInt64List:
      return listText<unsigned long long>(list, index, type, &ArgList::getUInt64List,
                                          &ArgListToStringHelper::toStringUInt64List);
    case ArgType::FloatList:
      return listText<float>(list, index, type, &ArgList::getFloatList, &ArgListToStringHelper::toStringFloatList);
    case ArgType::DoubleList:
      return listText<double>(list, index, type, &ArgList::getDoubleList,
                              &ArgListToStringHelper::toStringDoubleList);
    case ArgType::ArgList: {
      ArgList nested;
      if (!list.getArgList(index, &nested)) {
        return unreadable(type, false);
      }
      return ArgListToStringHelper::toStringArgList(nested);
    }
    case ArgType::ByteArray:
    case ArgType::String:
      return contentFreeText(type);
    case ArgType::StringList: {
      QList<QString> texts;
      if (!list.getStringList(index, &texts)) {
        return unreadable(type, false);
      }
      return type.name() + QLatin1Char('[') + texts.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    case ArgType::Point: {
      QPoint point;
      if (!list.getPoint(index, &point)) {
        return unreadable(type, false);
      }
      return type.name() + QStringLiteral("[%1, %2]").arg(point.x()).arg(point.y());
    }
    case ArgType::Size: {
      QSize size;
      if (!list.getSize(index, &size)) {
        return unreadable(type, false);
      }
      return type.name() + QStringLiteral("[%1, %2]").arg(size.width()).arg(size.height());
    }
    case ArgType::Rect: {
      // The fields as they stand on the wire: QRect::width() overflows on extreme corners.
      const char* payload = list.m_data.constData() + list.m_startPositions.at(index) + 1;
      return type.name() + QStringLiteral("[%1, %2, %3x%4]")
                               .arg(loadLittleEndian<qint32>(payload))
                               .arg(loadLittleEndian<qint32>(payload + 4))
                               .arg(loadLittleEndian<qint32>(payload + 8))
                               .arg(loadLittleEndian<qint32>(payload + 12));
    }
    default:
      return unreadable(type, true);
  }
}

// Texts and byte arrays show their type alone: neither their content nor their length reaches a
// text that may be logged, since a password's length, or that of a record holding one, tells of it.
QString ArgListToStringHelper::contentFreeText(ArgType type) { return type.name(); }

QString ArgListToStringHelper::toStringInt8List(const QList<signed char>& values) {
  return numericListText(QLatin1String("Int8"), values);
}
QString ArgListToStringHelper::toStringUInt8List(const QList<unsigned char>& values) {
  return numericListText(QLatin1String("UInt8"), values);
}
QString ArgListToStringHelper::toStringInt16List(const QList<short>& values) {
  return numericListText(QLatin1String("Int16"), values);
}
QString ArgListToStringHelper::toStringUInt16List(const QList<unsigned short>& values) {
  return numericListText(QLatin1String("UInt16"), values);
}
QString ArgListToStringHelper::toStringInt32List(const QList<int>& values) {
  return numericListText(QLatin1String("Int32"), values);
}
QString ArgListToStringHelper::toStringUInt32List(const QList<unsigned int>& values) {
  return numericListText(QLatin1String("UInt32"), values);
}
QString ArgListToStringHelper::toStringInt64List(const QList<long long>& values) {
  return numericListText(QLatin1String("Int64"), values);
}
QString ArgListToStringHelper::toStringUInt64List(const QList<unsigned long long>& values) {
  return numericListText(QLatin1String("UInt64"), values);
}
QString ArgListToStringHelper::toStringFloatList(const QList<float>& values) {
  return numericListText(QLatin1String("Float"), values);
}
QString ArgListToStringHelper::toStringDoubleList(const QList<double>& values) {
  return numericListText(QLatin1String("Double"), values);
}

QString ArgListToStringHelper::toStringByteArray(const QByteArray& bytes) {
  const QList<signed char> items(reinterpret_cast<const signed char*>(bytes.constData()),
                                 reinterpret_cast<const signed char*>(bytes.constData()) + bytes.size());
  return QLatin1String("ByteArray") + toStringInt8List(items).mid(int(qstrlen("Int8List")));
}

QString ArgListToStringHelper::toStringArgList(const ArgList& list) {
  QString text = QStringLiteral("ArgList[");
  for (long long i = 0; i < list.size(); ++i) {
    if (i > 0) {
      text.append(QLatin1String(", "));
    }
    text.append(elementText(list, i));
  }
  text.append(QLatin1Char(']'));
  return text;
}

}  // namespace serialization_impl
