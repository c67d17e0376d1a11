#include "views/emoticons/impl/EmoticonListImpl.h"

#include <QHash>

#include <algorithm>

#include "core/internationalization/Tr.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/impl/EmoticonCategoryImpl.h"
#include "views/emoticons/impl/EmoticonDraft.h"
#include "views/emoticons/impl/EmoticonPictures.h"

namespace {

// Only German and Russian have names of their own; every other language shows the English one.
QHash<QString, QString> emoticonCategoryDisplayNames() {
  struct Row {
    const char* name;
    Tr displayName;
  };
  const Row rows[] = {
      {"01-smiles", Tr({{Tr::English, "Emoji"}, {Tr::German, "Emoji"}, {Tr::Russian, "Эмодзи"}})},
      {"08-hand-signs", Tr({{Tr::English, "Hand Signs"}, {Tr::German, "Handzeichen"}, {Tr::Russian, "Жесты руками"}})},
      {"02-animals-and-nature",
       Tr({{Tr::English, "Animals & Nature"}, {Tr::German, "Tiere und Natur"}, {Tr::Russian, "Животные и природа"}})},
      {"03-food-and-drink",
       Tr({{Tr::English, "Food & Drink"}, {Tr::German, "Essen und Trinken"}, {Tr::Russian, "Еда и напитки"}})},
      {"04-travel-and-places",
       Tr({{Tr::English, "Travel & Places"}, {Tr::German, "Reisen und Orte"}, {Tr::Russian, "Путешествия и места"}})},
      {"05-activities", Tr({{Tr::English, "Activities"}, {Tr::German, "Aktivitäten"}, {Tr::Russian, "Активности"}})},
      {"06-objects", Tr({{Tr::English, "Objects"}, {Tr::German, "Gegenstände"}, {Tr::Russian, "Объекты"}})},
      {"07-symbols", Tr({{Tr::English, "Symbols"}, {Tr::German, "Symbole"}, {Tr::Russian, "Символы"}})},
  };
  QHash<QString, QString> displayNames;
  for (const Row& row : rows) displayNames.insert(QString::fromLatin1(row.name), row.displayName.text());
  return displayNames;
}

}  // namespace

const EmoticonList* EmoticonList::instance() { return emoticons_impl::EmoticonListImpl::instance(); }

namespace emoticons_impl {

EmoticonListImpl* EmoticonListImpl::instance() {
  static EmoticonListImpl list;
  return &list;
}

EmoticonListImpl::EmoticonListImpl() : m_legacyNameInTag(QStringLiteral("smile\\/([^\\.]+)")) {
  registerEmoticonPictures();
  // Category names stay in the language of this moment for the rest of the run.
  const QHash<QString, QString> displayNames = emoticonCategoryDisplayNames();
  EmoticonCategoryImpl* category = nullptr;
  for (int i = 0; i < kEmoticonDraftsCount; ++i) {
    const Emoticon* emoticon = kEmoticonDrafts[i].createEmoticon();
    m_emoticonsAll.append(emoticon);
    // The table keeps each category in one run, so only the previous row's category can match.
    if (!category || category->name() != emoticon->category()) {
      category = new EmoticonCategoryImpl(emoticon->category(), displayNames.value(emoticon->category()));
      m_categories.append(category);
    }
    category->append(emoticon);
    if (!emoticon->signInfo().isNull()) m_emoticonsWithSigns.append(emoticon);
  }
  std::sort(m_emoticonsWithSigns.begin(), m_emoticonsWithSigns.end(), emoticonWithSignLessThan);
}

EmoticonListImpl::~EmoticonListImpl() {
  qDeleteAll(m_categories);
  qDeleteAll(m_emoticonsAll);
}

bool EmoticonListImpl::emoticonWithSignLessThan(const Emoticon* first, const Emoticon* second) {
  return first->signInfo().order() < second->signInfo().order();
}

const QString& EmoticonListImpl::htmlTagPattern() const {
  static const QString pattern = QStringLiteral("<img src=\\\"([^\\\"]+\\/room\\/smile\\/[^>]+)>");
  return pattern;
}

const Emoticon* EmoticonListImpl::emoticonByUnicodeCharacter(const QString& text) const {
  for (const Emoticon* emoticon : m_emoticonsAll) {
    if (emoticon->unicodeText() == text) return emoticon;
  }
  return nullptr;
}

const Emoticon* EmoticonListImpl::emoticonBySign(const QString& sign) const {
  for (const Emoticon* emoticon : m_emoticonsWithSigns) {
    if (emoticon->signInfo().signs().contains(sign)) return emoticon;
  }
  return nullptr;
}

const Emoticon* EmoticonListImpl::emoticonByHtmlTag(const QString& html) const {
  const QRegularExpressionMatch match = m_legacyNameInTag.match(html);
  if (!match.hasMatch()) return nullptr;
  const QString legacyName = match.captured(1);
  for (const Emoticon* emoticon : m_emoticonsAll) {
    // Emoticons without signs have an empty legacy name, and the capture is never empty.
    if (!emoticon->signInfo().isNull() && emoticon->signInfo().legacyName() == legacyName) return emoticon;
  }
  return nullptr;
}

QStringList EmoticonListImpl::categoryNames() const {
  QStringList names;
  for (const EmoticonCategory* category : m_categories) names.append(category->name());
  return names;
}

const EmoticonCategory* EmoticonListImpl::findCategoryByName(const QString& name) const {
  for (const EmoticonCategory* category : m_categories) {
    if (category->name() == name) return category;
  }
  return nullptr;
}

const QList<const Emoticon*>& EmoticonListImpl::emoticonsByCategory(const QString& name) const {
  static const QList<const Emoticon*> none;
  const EmoticonCategory* category = findCategoryByName(name);
  return category ? category->emoticons() : none;
}

}  // namespace emoticons_impl
