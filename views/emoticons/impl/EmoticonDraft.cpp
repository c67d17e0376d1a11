/*
 * Turns one constant table row into a heap-allocated Emoticon, converting its text fields to
 * QString; the caller owns the result.
 */
#include "views/emoticons/impl/EmoticonDraft.h"

#include "views/emoticons/Emoticon.h"

namespace emoticons_impl {

Emoticon* EmoticonDraft::createEmoticon() const {
  if (m_hasSignInfo) return createEmoticonWithSignInfo();
  return new Emoticon(QString::fromUcs4(m_codePoints), QString::fromUtf8(m_category), QString::fromUtf8(m_name),
                      QString::fromUtf8(m_svgPath), EmoticonSignInfo());
}

Emoticon* EmoticonDraft::createEmoticonWithSignInfo() const {
  QStringList signs;
  for (const char* sign : m_signs) {
    // A row with fewer than MaxSignsCount signs ends at its first null; a full row has none and
    // ends at the array bound.
    if (!sign) break;
    signs.append(QString::fromUtf8(sign));
  }
  const EmoticonSignInfo signInfo(signs, QString::fromUtf8(m_displayName), QString::fromUtf8(m_legacyName), m_order);
  return new Emoticon(QString::fromUcs4(m_codePoints), QString::fromUtf8(m_category), QString::fromUtf8(m_name),
                      QString::fromUtf8(m_svgPath), signInfo);
}

}  // namespace emoticons_impl
