/*
 * Implements a tree of options: a node maps names to text values and names to child nodes that it
 * owns. The typed writers turn a value into text and end in putString(), which walks a key such as
 * "a/b" down the children and creates those it needs; the typed readers take the same walk through
 * getString() without creating anything, then parse the text. A missing value gives the default
 * silently, while text that does not parse as a number or boolean is logged first. String lists
 * are the exception and take a child node of their own.
 */
#include "config/Opts.h"

#include <QDebug>
#include <QLocale>
#include <QMetaObject>
#include <QObject>

#include <type_traits>

#include "core/prime/CsvUtil.h"
#include "core/prime/Scalars.h"
#include "core/xml_util/XmlContent.h"

namespace {

// Used with the C locale for writing and reading, so the text does not depend on the user's
// language: 5 March 2024 is "05 Mar 2024" everywhere.
const QString kDateFormat = QStringLiteral("dd MMM yyyy");
// The entry beside the numbered items of a string list that holds their count; without it
// getStringList() does not take a child for a list.
const QString kListSizeKey = QStringLiteral("Size");

// The secret paths that lie below the child of the given name, relative to that child.
QStringList secretKeysBelow(const QStringList& secretKeys, const QString& childName) {
  // The slash belongs to the prefix, so that child "a" does not pick up paths of child "ab". For
  // "a", the paths "a/b/c" and "ab/d" give just "b/c".
  const QString prefix = childName + QLatin1Char('/');
  QStringList result;
  for (const QString& key : secretKeys) {
    if (key.startsWith(prefix)) {
      result.append(key.mid(prefix.size()));
    }
  }
  return result;
}

template <typename T>
auto loggable(T value) {
  if constexpr (std::is_integral_v<T> && sizeof(T) == 1) {
    return int(value);  // an 8-bit default is a number, not a character
  } else {
    return value;
  }
}

}  // namespace

// ---- OptsValues ----

QString OptsValues::toString() const {
  QStringList items;
  for (const auto& entry : entries()) {
    items.append(entry.m_key + QLatin1Char('=') + entry.m_value);
  }
  return QStringLiteral("OptsValues[") + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// ---- OptsChildren ----

OptsChildren::OptsChildren() = default;

// Copying is deep: each child is a new Opts whose own children are copied the same way. That is
// why the default copy constructor of Opts is enough.
OptsChildren::OptsChildren(const OptsChildren& other) { appendCopies(other); }

OptsChildren& OptsChildren::operator=(const OptsChildren& other) {
  // Without this check a self-assignment would delete the children it is about to copy.
  if (this != &other) {
    deleteAll();
    appendCopies(other);
  }
  return *this;
}

OptsChildren::~OptsChildren() { deleteAll(); }

// Expects m_children to be empty, as after construction or deleteAll(); it does not delete a child
// that an insert replaces.
void OptsChildren::appendCopies(const OptsChildren& other) {
  for (const auto& entry : other.m_children.entries()) {
    m_children.insert(entry.m_key, new Opts(*entry.m_value));
  }
}

void OptsChildren::putChild(const QString& name, const Opts& tree) {
  // The copy is made before the old child is deleted, because tree may be that very child or a
  // part of it.
  Opts* copy = new Opts(tree);
  Opts* const* existing = m_children.find(name);
  Opts* replaced = existing ? *existing : nullptr;
  m_children.insert(name, copy);
  delete replaced;
}

Opts* OptsChildren::findChild(const QString& name) const {
  Opts* const* found = m_children.find(name);
  return found ? *found : nullptr;
}

// The child stays owned by this object. The pointer is good until the child is replaced through
// putChild() or deleted with the others.
Opts* OptsChildren::getOrCreateChild(const QString& name) {
  if (Opts* found = findChild(name)) {
    return found;
  }
  Opts* child = new Opts();
  m_children.insert(name, child);
  return child;
}

// A child of the same name is replaced as a whole, not merged level by level: if "a" holds x here
// and y in other, it holds just y afterwards. Merging with itself is skipped, as it would change
// the entries while they are being walked.
void OptsChildren::merge(const OptsChildren& other) {
  if (this == &other) {
    return;
  }
  for (const auto& entry : other.m_children.entries()) {
    putChild(entry.m_key, *entry.m_value);
  }
}

void OptsChildren::deleteAll() {
  const QList<Opts*> children = m_children.values();
  m_children.clear();
  qDeleteAll(children);
}

QString OptsChildren::toString() const {
  QStringList items;
  for (const auto& entry : m_children.entries()) {
    items.append(entry.m_key + QLatin1Char('=') + entry.m_value->toString());
  }
  return QStringLiteral("OptsChildren[") + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void OptsChildren::generateXml(XmlContent* xml, const QStringList& secretKeys) const {
  for (const auto& entry : m_children.entries()) {
    xml->openTag(entry.m_key);
    // The secret paths are shortened by one level on the way down: "a/b/c" becomes "b/c" inside a
    // and "c" inside b, where it matches the name of the value to leave out.
    entry.m_value->generateXml(xml, secretKeysBelow(secretKeys, entry.m_key));
    xml->closeTag();
  }
}

// Compares by position, so the same children in a different entry order count as unequal. The
// values are compared as trees, not as pointers.
bool OptsChildren::operator==(const OptsChildren& other) const {
  if (m_children.size() != other.m_children.size()) {
    return false;
  }
  for (int i = 0; i < m_children.size(); ++i) {
    const auto& mine = m_children.entries().at(i);
    const auto& theirs = other.m_children.entries().at(i);
    if (mine.m_key != theirs.m_key || *mine.m_value != *theirs.m_value) {
      return false;
    }
  }
  return true;
}

// ---- Opts: construction ----

Opts::Opts() = default;

Opts::Opts(const Opts& other) = default;

Opts& Opts::operator=(const Opts& other) {
  if (this != &other) {
    m_values = other.m_values;
    m_children = other.m_children;
  }
  return *this;
}

Opts::~Opts() = default;

void Opts::clear() {
  m_values.clear();
  m_children.deleteAll();
}

// ---- Opts: writers ----

void Opts::putString(const QString& key, const QString& value) {
  // Splits at the first slash and leaves the rest to the child. Writing "a/b/c" creates a, then b
  // inside it if they are missing, and stores the value there as "c". Value names therefore hold
  // no slash.
  const qsizetype slash = key.indexOf(QLatin1Char('/'));
  if (slash < 0) {
    m_values.insert(key, value);
    return;
  }
  m_children.getOrCreateChild(key.left(slash))->putString(key.mid(slash + 1), value);
}

void Opts::putBool(const QString& key, bool value) {
  putString(key, value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

void Opts::putInt8(const QString& key, qint8 value) { putString(key, QString::number(int(value))); }

void Opts::putUInt8(const QString& key, quint8 value) { putString(key, QString::number(uint(value))); }

void Opts::putInt16(const QString& key, qint16 value) { putString(key, QString::number(value)); }

void Opts::putUInt16(const QString& key, quint16 value) { putString(key, QString::number(value)); }

void Opts::putInt32(const QString& key, qint32 value) { putString(key, QString::number(value)); }

void Opts::putUInt32(const QString& key, quint32 value) { putString(key, QString::number(value)); }

void Opts::putInt64(const QString& key, qint64 value) { putString(key, QString::number(value)); }

void Opts::putUInt64(const QString& key, quint64 value) { putString(key, QString::number(value)); }

void Opts::putFloat(const QString& key, float value) { putString(key, QString::number(value, 'g', 6)); }

// Six significant digits are kept, as in putFloat(): 1234567 is stored as "1.23457e+06" and reads
// back as 1234570.
void Opts::putDouble(const QString& key, double value) { putString(key, QString::number(value, 'g', 6)); }

void Opts::putInt32List(const QString& key, const QList<qint32>& value) {
  putString(key, CsvUtil::toCsv(value, 10));
}

void Opts::putInt64List(const QString& key, const QList<qint64>& value) {
  putString(key, CsvUtil::toCsv(value, 10));
}

// The list {x, y} at key k becomes a child k with Size=2, 0=x and 1=y. An empty list still gets
// Size=0, which tells it apart from a list that was not stored. The key is used as one child name
// and, unlike in putString(), is not split at slashes.
void Opts::putStringList(const QString& key, const QStringList& value) {
  Opts* child = m_children.getOrCreateChild(key);
  // Removes the items of an earlier, longer list, which would otherwise stay behind the new ones.
  child->clear();
  child->putString(kListSizeKey, QString::number(value.size()));
  for (int i = 0; i < value.size(); ++i) {
    child->putString(QString::number(i), value.at(i));
  }
}

void Opts::putRect(const QString& key, const QRect& value) {
  // Width and height are stored rather than the right and bottom edges, to match the QRect
  // constructor that getRect() calls with the four numbers.
  const QList<qint32> parts{value.left(), value.top(), value.width(), value.height()};
  putString(key, CsvUtil::toCsv(parts, 10));
}

// An invalid date gives an empty text, which getDate() reads back as an invalid date.
void Opts::putDate(const QString& key, const QDate& value) { putString(key, QLocale::c().toString(value, kDateFormat)); }

// ---- Opts: readers ----

bool Opts::getString(const QString& key, QString* value) const {
  // Follows the same split as putString(), but a missing child ends the search with false. On
  // false, *value is left untouched.
  const qsizetype slash = key.indexOf(QLatin1Char('/'));
  if (slash < 0) {
    const QString* found = m_values.find(key);
    if (!found) {
      return false;
    }
    *value = *found;
    return true;
  }
  const Opts* child = m_children.findChild(key.left(slash));
  return child ? child->getString(key.mid(slash + 1), value) : false;
}

// The default stands in for a missing key, not for an empty text: a stored empty string is
// returned as it is.
QString Opts::getString(const QString& key, const QString& defaultValue) const {
  QString value;
  return getString(key, &value) ? value : defaultValue;
}

bool Opts::getBool(const QString& key, bool defaultValue) const {
  QString text;
  if (!getString(key, &text)) {
    return defaultValue;
  }
  // Spaces around the word and its case do not matter, so " true " counts as TRUE. Other text,
  // such as "1" or "yes", is logged and gives the default.
  const QString normalized = text.trimmed().toUpper();
  if (normalized == QLatin1String("TRUE")) {
    return true;
  }
  if (normalized == QLatin1String("FALSE")) {
    return false;
  }
  qCritical() << "Invalid strValue:" << normalized << "; TRUE or FALSE expected.";
  return defaultValue;
}

// Shared by the numeric getters. The name of the type serves the log message alone.
template <typename T>
T Opts::getNumber(const QString& key, T defaultValue, const char* typeName) const {
  QString text;
  if (!getString(key, &text)) {
    return defaultValue;
  }
  const QString trimmed = text.trimmed();
  T value = defaultValue;
  bool ok = false;
  // The two conversions take different arguments, so the choice must be made at compile time; just
  // the branch that fits T is compiled.
  if constexpr (std::is_floating_point_v<T>) {
    ok = Scalars::fromString(trimmed, &value);
  } else {
    ok = Scalars::fromString(trimmed, &value, 10);
  }
  if (ok) {
    return value;
  }
  qCritical() << "Cannot parse string" << trimmed << "as " << typeName << " (found by name" << key
              << "); Default value will be returned:" << loggable(defaultValue) << ".";
  // Returns the default itself and not value, which the failed conversion may have changed.
  return defaultValue;
}

qint8 Opts::getInt8(const QString& key, qint8 defaultValue) const {
  return getNumber<qint8>(key, defaultValue, "qint8");
}

quint8 Opts::getUInt8(const QString& key, quint8 defaultValue) const {
  return getNumber<quint8>(key, defaultValue, "quint8");
}

qint16 Opts::getInt16(const QString& key, qint16 defaultValue) const {
  return getNumber<qint16>(key, defaultValue, "qint16");
}

quint16 Opts::getUInt16(const QString& key, quint16 defaultValue) const {
  return getNumber<quint16>(key, defaultValue, "quint16");
}

qint32 Opts::getInt32(const QString& key, qint32 defaultValue) const {
  return getNumber<qint32>(key, defaultValue, "qint32");
}

quint32 Opts::getUInt32(const QString& key, quint32 defaultValue) const {
  return getNumber<quint32>(key, defaultValue, "quint32");
}

qint64 Opts::getInt64(const QString& key, qint64 defaultValue) const {
  return getNumber<qint64>(key, defaultValue, "qint64");
}

quint64 Opts::getUInt64(const QString& key, quint64 defaultValue) const {
  return getNumber<quint64>(key, defaultValue, "quint64");
}

float Opts::getFloat(const QString& key, float defaultValue) const {
  return getNumber<float>(key, defaultValue, "float");
}

double Opts::getDouble(const QString& key, double defaultValue) const {
  return getNumber<double>(key, defaultValue, "double");
}

// The list counterpart of getNumber(): a text that does not parse as a whole gives the whole
// default, not the items read so far.
template <typename T>
QList<T> Opts::getIntList(const QString& key, const QList<T>& defaultValue, const char* typeName) const {
  QString text;
  if (!getString(key, &text)) {
    return defaultValue;
  }
  const QString trimmed = text.trimmed();
  QList<T> values;
  if (CsvUtil::fromCsv(trimmed, &values, 10)) {
    return values;
  }
  qCritical() << "Cannot deserialize " << typeName << "list from string" << trimmed << "(found by name" << key
              << ");" << "Default value will be returned:" << CsvUtil::toCsv(defaultValue, 10) << ".";
  return defaultValue;
}

QList<qint32> Opts::getInt32List(const QString& key, const QList<qint32>& defaultValue) const {
  return getIntList<qint32>(key, defaultValue, "qint32");
}

QList<qint64> Opts::getInt64List(const QString& key, const QList<qint64>& defaultValue) const {
  return getIntList<qint64>(key, defaultValue, "qint64");
}

bool Opts::getStringList(const QString& key, QStringList* value) const {
  const Opts* child = m_children.findChild(key);
  if (!child) {
    return false;
  }
  // -1 stands for a count that is missing or not a number, and in both cases the child is not
  // taken for a list.
  const qint32 size = child->getInt32(kListSizeKey, -1);
  if (size == -1) {
    return false;
  }
  // The items are gathered in a local list, so *value changes on success alone. A gap fails the
  // whole read: with Size=3 and the items 0 and 1, the lookup of "2" returns false.
  QStringList items;
  for (qint32 i = 0; i < size; ++i) {
    QString item;
    if (!child->getString(QString::number(i), &item)) {
      return false;
    }
    items.append(item);
  }
  *value = items;
  return true;
}

QStringList Opts::getStringList(const QString& key, const QStringList& defaultValue) const {
  QStringList value;
  return getStringList(key, &value) ? value : defaultValue;
}

QRect Opts::getRect(const QString& key, const QRect& defaultValue) const {
  QString text;
  QList<qint32> parts;
  if (!getString(key, &text) || !CsvUtil::fromCsv(text, &parts, 10)) {
    return defaultValue;
  }
  // Four numbers are needed: left, top, width and height. Three or five are logged and give the
  // default; an empty list gives it silently.
  if (parts.size() == 4) {
    return QRect(parts.at(0), parts.at(1), parts.at(2), parts.at(3));
  }
  if (!parts.isEmpty()) {
    qCritical() << "buffer.GetLength() != 4; buffer=" << CsvUtil::toCsv(parts, 10);
  }
  return defaultValue;
}

// There is no default to pass: a missing or unreadable text gives an invalid QDate, which the
// caller can test with isValid().
QDate Opts::getDate(const QString& key) const {
  return QLocale::c().toDate(getString(key, QString()), kDateFormat);
}

// ---- Opts: children ----

Opts Opts::getChild(const QString& name, const Opts& defaultTree) const {
  // The result is a copy, so changes to it do not reach this tree; getOrCreateChild() gives access
  // to the child itself.
  const Opts* child = m_children.findChild(name);
  return child ? *child : defaultTree;
}

Opts Opts::getChild(const QObject* object, const Opts& defaultTree) const {
  if (!object) {
    return defaultTree;
  }
  // The name comes from the meta-object: a subclass declared without Q_OBJECT is looked up under
  // its base class, and a namespace is part of the name.
  return getChild(QString::fromLatin1(object->metaObject()->className()), defaultTree);
}

Opts* Opts::getOrCreateChild(const QString& name) { return m_children.getOrCreateChild(name); }

// ---- Opts: texts ----

QString Opts::toString() const {
  return QStringLiteral("Opts[m_values={") + m_values.toString() + QStringLiteral("}, m_children=") +
         m_children.toString() + QLatin1Char(']');
}

void Opts::generateXml(XmlContent* xml, const QStringList& secretKeys) const {
  for (const auto& entry : m_values.entries()) {
    // A secret gets no entry at all: even its length would tell a reader of the dump too much.
    if (!secretKeys.contains(entry.m_key)) {
      xml->addTextElement(entry.m_key, entry.m_value);
    }
  }
  m_children.generateXml(xml, secretKeys);
}

QString Opts::toXmlString() const {
  XmlContent xml;
  // generateXml() writes the values and children without an element around them, so the root is
  // opened here.
  xml.openTag(QStringLiteral("opts"));
  generateXml(&xml);
  xml.closeTag();
  return xml.toXmlString();
}

bool Opts::operator==(const Opts& other) const {
  return m_values == other.m_values && m_children == other.m_children;
}
