#pragma once
// One row of the built-in emoticon table: plain constant data, so that the table costs nothing at
// start-up and the build-time picture maker can read it without the rest of the component.
#include <QtGlobal>

class Emoticon;

namespace emoticons_impl {

struct EmoticonDraft {
  static constexpr int MaxSignsCount = 8;

  // Zero-terminated; every row holds exactly one code point.
  const char32_t* m_codePoints;
  const char* m_category;
  const char* m_name;
  // Relative to ":/svg_emoticons_impl/".
  const char* m_svgPath;
  // Used up to the first null.
  const char* m_signs[MaxSignsCount];
  const char* m_displayName;
  const char* m_legacyName;
  qint32 m_order;
  // Without it the row gets a null sign info, whatever its other sign fields hold.
  bool m_hasSignInfo;

  Emoticon* createEmoticon() const;

 private:
  Emoticon* createEmoticonWithSignInfo() const;
};

// In table order: categories in one run each, their first row being the category's icon.
extern const EmoticonDraft kEmoticonDrafts[];
extern const int kEmoticonDraftsCount;

}  // namespace emoticons_impl
