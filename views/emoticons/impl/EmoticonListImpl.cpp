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

bool isVariationSelector(QChar character) {
  return character == QChar(EmojiPresentation::TextSelector) || character == QChar(EmojiPresentation::EmojiSelector);
}

QHash<QString, QString> emoticonCategoryDisplayNames() {
  struct Row {
    const char* name;
    Tr displayName;
  };
  const Row rows[] = {
      {"01-smiles", Tr({.de = "Emoji",
                        .en = "Emoji",
                        .es = "Emojis",
                        .fr = "Émojis",
                        .hu = "Emojik",
                        .ro = "Emoji",
                        .ru = "Эмодзи",
                        .tr = "Emoji",
                        .uk = "Емодзі",
                        .zh = "表情符号"})},
      {"08-hand-signs", Tr({.de = "Handzeichen",
                            .en = "Hand Signs",
                            .es = "Gestos con las manos",
                            .fr = "Gestes de la main",
                            .hu = "Kézjelek",
                            .ro = "Semne cu mâna",
                            .ru = "Жесты руками",
                            .tr = "El İşaretleri",
                            .uk = "Жести руками",
                            .zh = "手势"})},
      {"02-animals-and-nature",
       Tr({.de = "Tiere und Natur",
           .en = "Animals & Nature",
           .es = "Animales y naturaleza",
           .fr = "Animaux et nature",
           .hu = "Állatok és természet",
           .ro = "Animale și natură",
           .ru = "Животные и природа",
           .tr = "Hayvanlar ve Doğa",
           .uk = "Тварини та природа",
           .zh = "动物与自然"})},
      {"03-food-and-drink",
       Tr({.de = "Essen und Trinken",
           .en = "Food & Drink",
           .es = "Comida y bebida",
           .fr = "Nourriture et boissons",
           .hu = "Étel és ital",
           .ro = "Mâncare și băutură",
           .ru = "Еда и напитки",
           .tr = "Yiyecek ve İçecek",
           .uk = "Їжа та напої",
           .zh = "食物与饮料"})},
      {"04-travel-and-places",
       Tr({.de = "Reisen und Orte",
           .en = "Travel & Places",
           .es = "Viajes y lugares",
           .fr = "Voyages et lieux",
           .hu = "Utazás és helyek",
           .ro = "Călătorii și locuri",
           .ru = "Путешествия и места",
           .tr = "Seyahat ve Yerler",
           .uk = "Подорожі та місця",
           .zh = "旅行与地点"})},
      {"05-activities", Tr({.de = "Aktivitäten",
                            .en = "Activities",
                            .es = "Actividades",
                            .fr = "Activités",
                            .hu = "Tevékenységek",
                            .ro = "Activități",
                            .ru = "Активности",
                            .tr = "Etkinlikler",
                            .uk = "Активності",
                            .zh = "活动"})},
      {"06-objects", Tr({.de = "Gegenstände",
                         .en = "Objects",
                         .es = "Objetos",
                         .fr = "Objets",
                         .hu = "Tárgyak",
                         .ro = "Obiecte",
                         .ru = "Объекты",
                         .tr = "Nesneler",
                         .uk = "Об'єкти",
                         .zh = "物品"})},
      {"07-symbols", Tr({.de = "Symbole",
                         .en = "Symbols",
                         .es = "Símbolos",
                         .fr = "Symboles",
                         .hu = "Szimbólumok",
                         .ro = "Simboluri",
                         .ru = "Символы",
                         .tr = "Semboller",
                         .uk = "Символи",
                         .zh = "符号"})},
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
    // The first in table order answers for its text.
    if (!m_emoticonsByUnicodeText.contains(emoticon->unicodeText()))
      m_emoticonsByUnicodeText.insert(emoticon->unicodeText(), emoticon);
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
