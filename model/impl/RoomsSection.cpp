#include "model/RoomsSection.h"

#include <QDebug>
#include <QMap>

#include "core/internationalization/Tr.h"
#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<RoomsSection::Value> kRoomsSectionNames[] = {
    {RoomsSection::Pinned, "Pinned"},
    {RoomsSection::Private, "Private"},
    {RoomsSection::Group, "Group"},
    {RoomsSection::Archived, "Archived"},
};

// In the order of Tr::LanguageId: German, English, Spanish, French, Hungarian, Romanian, Russian,
// Turkish, Ukrainian, Chinese.
struct SectionTexts {
  RoomsSection::Value value;
  const char* texts[10];
};

const SectionTexts kTexts[] = {
    {RoomsSection::Pinned,
     {"Angeheftet", "Pinned", "Fijadas", "Épinglées", "Kitűzött", "Fixate", "Закреплённые", "Sabitlenmiş",
      "Закріплені", "置顶"}},
    {RoomsSection::Private,
     {"Privat", "Private", "Privadas", "Privées", "Privát", "Private", "Личные", "Özel", "Особисті", "私聊"}},
    {RoomsSection::Group,
     {"Gruppen", "Group", "Grupos", "Groupes", "Csoportok", "Grupuri", "Группы", "Gruplar", "Групи", "群组"}},
    {RoomsSection::Archived,
     {"Archiviert", "Archived", "Archivadas", "Archivées", "Archivált", "Arhivate", "Архив", "Arşivlenmiş", "Архів",
      "已归档"}},
};

Tr trOf(const SectionTexts& row) {
  QMap<Tr::LanguageId, QString> texts;
  for (int i = Tr::German; i <= Tr::Chinese; ++i)
    texts.insert(static_cast<Tr::LanguageId>(i), QString::fromUtf8(row.texts[i]));
  return Tr(texts);
}

bool isInTable(int intValue) { return intValue >= RoomsSection::Pinned && intValue <= RoomsSection::Archived; }
}  // namespace

QString RoomsSection::name() const {
  const QString name = EnumValueTable::nameOf(kRoomsSectionNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

QString RoomsSection::displayName() const {
  for (const SectionTexts& row : kTexts) {
    if (row.value == m_value)
      return trOf(row).text();
  }
  return name();
}

RoomsSection RoomsSection::fromInt(int intValue) {
  RoomsSection roomsSection(Pinned);
  fromInt(intValue, &roomsSection);
  return roomsSection;
}

bool RoomsSection::fromInt(int intValue, RoomsSection* roomsSection) {
  if (!isInTable(intValue)) {
    qCritical() << "Unexpected value:" << intValue;
    return false;
  }
  *roomsSection = RoomsSection(static_cast<Value>(intValue));
  return true;
}

const FlatSet<RoomsSection>& RoomsSection::all() {
  static const FlatSet<RoomsSection> sections{Pinned, Private, Group, Archived};
  return sections;
}
