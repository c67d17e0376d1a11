#pragma once
#include <QHash>
#include <QRegularExpression>

#include "views/emoticons/EmoticonList.h"

namespace emoticons_impl {

class EmoticonListImpl : public EmoticonList {
 public:
  EmoticonListImpl();
  ~EmoticonListImpl() override;
  EmoticonListImpl(const EmoticonListImpl&) = delete;
  EmoticonListImpl& operator=(const EmoticonListImpl&) = delete;

  static EmoticonListImpl* instance();

  const QString& htmlTagPattern() const override;
  const Emoticon* emoticonByUnicodeCharacter(const QString& text) const override;
  const Emoticon* emoticonBySign(const QString& sign) const override;
  const Emoticon* emoticonByHtmlTag(const QString& html) const override;
  QStringList categoryNames() const override;
  const EmoticonCategory* findCategoryByName(const QString& name) const override;
  const QList<const Emoticon*>& emoticonsByCategory(const QString& name) const override;
  const QList<const Emoticon*>& emoticonsWithSigns() const override { return m_emoticonsWithSigns; }
  const QList<const Emoticon*>& emoticonsAll() const override { return m_emoticonsAll; }

  static bool emoticonWithSignLessThan(const Emoticon* first, const Emoticon* second);
  // U+FE0E and U+FE0F, which ask for the text or the emoji form of the character before them.
  static bool hasVariationSelector(QStringView text);
  static QString withoutVariationSelectors(QStringView text);

 private:
  QList<const Emoticon*> m_emoticonsAll;
  // Asked for every reaction of a message on each change of them, of which there may be thousands.
  QHash<QString, const Emoticon*> m_emoticonsByUnicodeText;
  QList<const Emoticon*> m_emoticonsWithSigns;
  QList<const EmoticonCategory*> m_categories;
  QRegularExpression m_legacyNameInTag;
};

}  // namespace emoticons_impl
