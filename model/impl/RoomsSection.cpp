/*
 * Turns a section into its stable English name or its translated title, and turns integers back
 * into sections with a range check. A new section has to be added to both tables and to all(), and
 * its value must fall within the range isInTable() accepts.
 */
#include "model/RoomsSection.h"

#include <QDebug>

#include "core/internationalization/Tr.h"
#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<RoomsSection::Value> kRoomsSectionNames[] = {
    {RoomsSection::Pinned, "Pinned"},
    {RoomsSection::Private, "Private"},
    {RoomsSection::Group, "Group"},
    {RoomsSection::Archived, "Archived"},
};

struct SectionTexts {
  RoomsSection::Value value;
  Tr::Texts texts;
};

// The languages follow the order in which Tr::Texts declares its fields, as C++ requires of
// designated initializers.
const SectionTexts kTexts[] = {
    {RoomsSection::Pinned,
     {.de = "Angeheftet",
      .en = "Pinned",
      .es = "Fijadas",
      .fr = "Épinglées",
      .hu = "Kitűzött",
      .ro = "Fixate",
      .ru = "Закреплённые",
      .tr = "Sabitlenmiş",
      .uk = "Закріплені",
      .zh = "置顶"}},
    {RoomsSection::Private,
     {.de = "Privat",
      .en = "Private",
      .es = "Privadas",
      .fr = "Privées",
      .hu = "Privát",
      .ro = "Private",
      .ru = "Личные",
      .tr = "Özel",
      .uk = "Особисті",
      .zh = "私聊"}},
    {RoomsSection::Group,
     {.de = "Gruppen",
      .en = "Group",
      .es = "Grupos",
      .fr = "Groupes",
      .hu = "Csoportok",
      .ro = "Grupuri",
      .ru = "Группы",
      .tr = "Gruplar",
      .uk = "Групи",
      .zh = "群组"}},
    {RoomsSection::Archived,
     {.de = "Archiviert",
      .en = "Archived",
      .es = "Archivadas",
      .fr = "Archivées",
      .hu = "Archivált",
      .ro = "Arhivate",
      .ru = "Архив",
      .tr = "Arşivlenmiş",
      .uk = "Архів",
      .zh = "已归档"}},
};

// Checks the two ends alone, so it relies on Pinned being the lowest value, Archived the highest,
// and no gaps between them.
bool isInTable(int intValue) { return intValue >= RoomsSection::Pinned && intValue <= RoomsSection::Archived; }
}  // namespace

QString RoomsSection::name() const {
  const QString name = EnumValueTable::nameOf(kRoomsSectionNames, m_value);
  // A value without a row is logged and shown as its number, so callers still get a text.
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

QString RoomsSection::displayName() const {
  for (const SectionTexts& row : kTexts) {
    if (row.value == m_value)
      return Tr(row.texts).text();
  }
  // Reached when no row matches; name() then supplies the untranslated name or the number.
  return name();
}

RoomsSection RoomsSection::fromInt(int intValue) {
  // Pinned is the fallback: the overload below leaves its output untouched on failure, so an
  // unknown integer is logged and yields Pinned.
  RoomsSection roomsSection(Pinned);
  fromInt(intValue, &roomsSection);
  return roomsSection;
}

// Use this overload to tell a real Pinned from a rejected value, since it reports success.
bool RoomsSection::fromInt(int intValue, RoomsSection* roomsSection) {
  if (!isInTable(intValue)) {
    qCritical() << "Unexpected value:" << intValue;
    return false;
  }
  *roomsSection = RoomsSection(static_cast<Value>(intValue));
  return true;
}

const FlatSet<RoomsSection>& RoomsSection::all() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const FlatSet<RoomsSection> sections{Pinned, Private, Group, Archived};
  return sections;
}
