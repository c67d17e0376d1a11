/*
 * Gives dictionary records value semantics: equality, a hash and a readable form, over the same
 * five fields, so that they can serve in hashed containers and logs.
 */
#include "views/spell_checker/impl/DictionaryInfo.h"

#include <QHash>

namespace spell_checker_impl {

// A record made here is not null even when its paths are empty; only the default constructor
// leaves it null.
DictionaryInfo::DictionaryInfo(const QString& name, const QString& dictFilePathName,
                               const QString& additionalFilePathName, DictionaryType type)
    : m_isNull(false),
      m_name(name),
      m_dictFilePathName(dictFilePathName),
      m_additionalFilePathName(additionalFilePathName),
      m_type(type) {}

QString DictionaryInfo::typeName(DictionaryType type) {
  switch (type) {
    case Ssce:
      return QStringLiteral("Ssce");
    case Hunspell:
      return QStringLiteral("Hunspell");
  }
  // A value outside the enum is shown as its number.
  return QString::number(qint32(type));
}

// A field added to operator== may be left out here, but a field hashed here must also be compared
// there, or equal records could hash differently. The sum ignores order, so records with their two
// paths swapped collide; equality still tells them apart.
size_t DictionaryInfo::hashCode(size_t seed) const {
  return ::qHash(m_isNull, seed) + ::qHash(m_name, seed) + ::qHash(m_dictFilePathName, seed) +
         ::qHash(m_additionalFilePathName, seed) + ::qHash(qint32(m_type), seed);
}

QString DictionaryInfo::toString() const {
  if (m_isNull) return QStringLiteral("DictionaryInfo[Null]");
  return QStringLiteral("DictionaryInfo[m_name=") + m_name + QStringLiteral(", m_type=") + typeName(m_type) +
         QStringLiteral(", m_dictFilePathName=") + m_dictFilePathName + QStringLiteral(", m_additionalFilePathName=") +
         m_additionalFilePathName + QStringLiteral("]");
}

bool DictionaryInfo::operator==(const DictionaryInfo& other) const {
  return m_isNull == other.m_isNull && m_name == other.m_name && m_dictFilePathName == other.m_dictFilePathName &&
         m_additionalFilePathName == other.m_additionalFilePathName && m_type == other.m_type;
}

}  // namespace spell_checker_impl
