/*
 * Builds the emoticon catalogue once from the draft table and answers lookups by text, sign, HTML
 * tag and category. The constructor makes each Emoticon and files the same pointer in several
 * containers; m_emoticonsAll is the one that owns it. After construction no method changes the
 * containers, so returned pointers and references hold until the static instance is destroyed.
 * Text goes through a hash, while signs, tags and category names are searched in list order and
 * the first match wins.
 */
#include "views/emoticons/impl/EmoticonListImpl.h"

#include <QHash>

#include <algorithm>

#include "core/internationalization/Tr.h"
#include "look/EmojiPresentation.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/impl/EmoticonCategoryImpl.h"
#include "views/emoticons/impl/EmoticonDraft.h"
#include "views/emoticons/impl/EmoticonPictures.h"

namespace {

// Both selectors lie in the Basic Multilingual Plane, so testing one QChar at a time cannot
// mistake half of a surrogate pair for a selector.
bool isVariationSelector(QChar character) {
  return character == QChar(EmojiPresentation::TextSelector) || character == QChar(EmojiPresentation::EmojiSelector);
}

// Only German and Russian have names of their own; every other language shows the English name.
QHash<QString, QString> emoticonCategoryDisplayNames() {
  struct Row {
    const char* name;
    Tr displayName;
  };
  const Row rows[] = {
      {"01-smiles", Tr::inSomeLanguages({.de = "Emoji", .en = "Emoji", .ru = "Эмодзи"})},
      {"08-hand-signs", Tr::inSomeLanguages({.de = "Handzeichen", .en = "Hand Signs", .ru = "Жесты руками"})},
      {"02-animals-and-nature",
       Tr::inSomeLanguages({.de = "Tiere und Natur", .en = "Animals & Nature", .ru = "Животные и природа"})},
      {"03-food-and-drink",
       Tr::inSomeLanguages({.de = "Essen und Trinken", .en = "Food & Drink", .ru = "Еда и напитки"})},
      {"04-travel-and-places",
       Tr::inSomeLanguages({.de = "Reisen und Orte", .en = "Travel & Places", .ru = "Путешествия и места"})},
      {"05-activities", Tr::inSomeLanguages({.de = "Aktivitäten", .en = "Activities", .ru = "Активности"})},
      {"06-objects", Tr::inSomeLanguages({.de = "Gegenstände", .en = "Objects", .ru = "Объекты"})},
      {"07-symbols", Tr::inSomeLanguages({.de = "Symbole", .en = "Symbols", .ru = "Символы"})},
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

// The capture takes what follows "smile/" up to the next dot, so "room/smile/wink.png" gives
// "wink".
EmoticonListImpl::EmoticonListImpl() : m_legacyNameInTag(QStringLiteral("smile\\/([^\\.]+)")) {
  registerEmoticonPictures();
  // Category names stay in the language of this moment for the rest of the run.
  const QHash<QString, QString> displayNames = emoticonCategoryDisplayNames();
  EmoticonCategoryImpl* category = nullptr;
  for (int i = 0; i < kEmoticonDraftsCount; ++i) {
    const Emoticon* emoticon = kEmoticonDrafts[i].createEmoticon();
    m_emoticonsAll.append(emoticon);
    // The first in table order answers for its text.
    if (!m_emoticonsByUnicodeText.contains(emoticon->unicodeText()))
      m_emoticonsByUnicodeText.insert(emoticon->unicodeText(), emoticon);
    // The table keeps each category in one run, so only the previous row's category can match.
    if (!category || category->name() != emoticon->category()) {
      // A category without a row in the display names gets an empty string here, and displayName()
      // then falls back to the raw name.
      category = new EmoticonCategoryImpl(emoticon->category(), displayNames.value(emoticon->category()));
      m_categories.append(category);
    }
    category->append(emoticon);
    if (!emoticon->signInfo().isNull()) m_emoticonsWithSigns.append(emoticon);
  }
  // std::sort does not keep table order among equal order() values, so which of two such emoticons
  // comes first is not defined. That matters to emoticonBySign() if both carry the same sign.
  std::sort(m_emoticonsWithSigns.begin(), m_emoticonsWithSigns.end(), emoticonWithSignLessThan);
}

EmoticonListImpl::~EmoticonListImpl() {
  // Categories only borrow their emoticons, and m_emoticonsAll holds each one exactly once, so
  // nothing is deleted twice.
  qDeleteAll(m_categories);
  qDeleteAll(m_emoticonsAll);
}

bool EmoticonListImpl::emoticonWithSignLessThan(const Emoticon* first, const Emoticon* second) {
  return first->signInfo().order() < second->signInfo().order();
}

const QString& EmoticonListImpl::htmlTagPattern() const {
  // The capture runs up to the closing angle bracket, so it also takes in the end quote and any
  // attributes after the address.
  static const QString pattern = QStringLiteral("<img src=\\\"([^\\\"]+\\/room\\/smile\\/[^>]+)>");
  return pattern;
}

const Emoticon* EmoticonListImpl::emoticonByUnicodeCharacter(const QString& text) const {
  // The exact text is tried first, so an entry stored with a selector wins over its bare form.
  // Otherwise U+2764 U+FE0F, when not in the hash itself, is looked up again as plain U+2764. Text
  // without a selector skips the second lookup, which could only miss again.
  if (const Emoticon* emoticon = m_emoticonsByUnicodeText.value(text, nullptr)) return emoticon;
  if (!hasVariationSelector(text)) return nullptr;
  return m_emoticonsByUnicodeText.value(withoutVariationSelectors(text), nullptr);
}

bool EmoticonListImpl::hasVariationSelector(QStringView text) {
  return std::any_of(text.cbegin(), text.cend(), isVariationSelector);
}

QString EmoticonListImpl::withoutVariationSelectors(QStringView text) {
  QString bare;
  bare.reserve(text.size());
  for (const QChar character : text) {
    if (!isVariationSelector(character)) bare.append(character);
  }
  return bare;
}

const Emoticon* EmoticonListImpl::emoticonBySign(const QString& sign) const {
  for (const Emoticon* emoticon : m_emoticonsWithSigns) {
    // The comparison is exact and case-sensitive, so ":d" does not find ":D". When several
    // emoticons share a sign, the one with the lowest order() is returned.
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
  // The method returns a reference, so an unknown name needs an empty list that outlives the call.
  static const QList<const Emoticon*> none;
  const EmoticonCategory* category = findCategoryByName(name);
  return category ? category->emoticons() : none;
}

}  // namespace emoticons_impl
