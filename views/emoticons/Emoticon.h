#pragma once
// One emoticon of the built-in set: a single Unicode emoji with its category, name and picture.
// The set owns every emoticon for the whole run; everybody else keeps `const Emoticon*` and
// compares emoticons by pointer.
#include <QString>

#include "views/emoticons/EmoticonSignInfo.h"

class SvgIcon;

class Emoticon {
 public:
  Emoticon(const QString& unicodeText, const QString& category, const QString& name, const QString& svgPath,
           const EmoticonSignInfo& signInfo);
  Emoticon(const Emoticon&) = delete;
  Emoticon& operator=(const Emoticon&) = delete;

  // Exactly one code point: one UTF-16 unit or a surrogate pair.
  const QString& unicodeText() const { return m_unicodeText; }
  const QString& category() const { return m_category; }
  // Lower-case words joined by hyphens, unique in the set.
  const QString& name() const { return m_name; }
  // Relative to ":/svg_emoticons_impl/".
  const QString& svgPath() const { return m_svgPath; }
  const EmoticonSignInfo& signInfo() const { return m_signInfo; }

  SvgIcon svgIcon() const;

 private:
  const QString m_unicodeText;
  const QString m_category;
  const QString m_name;
  const QString m_svgPath;
  const EmoticonSignInfo m_signInfo;
};
