#pragma once
// The process-wide, read-only set of the 734 built-in emoticons in 8 categories, built on first
// use and kept until the process ends. GUI thread.
#include <QList>
#include <QString>
#include <QStringList>

class Emoticon;
class EmoticonCategory;

class EmoticonList {
 public:
  virtual ~EmoticonList() = default;

  // Matches a legacy HTML picture tag; capture 1 runs from the start of the source up to the
  // tag's closing angle bracket.
  virtual const QString& htmlTagPattern() const = 0;
  // The first emoticon in table order whose unicode text is the whole of `text`, variation
  // selectors (U+FE0E, U+FE0F) left aside: other clients send many emoji with them, ❤️ as U+2764
  // U+FE0F, and the table holds each emoji as its one code point.
  virtual const Emoticon* emoticonByUnicodeCharacter(const QString& text) const = 0;
  // Case-sensitive: ":d" and ":D" are two signs.
  virtual const Emoticon* emoticonBySign(const QString& sign) const = 0;
  // By the legacy name after "smile/" in the tag, up to the next full stop.
  virtual const Emoticon* emoticonByHtmlTag(const QString& html) const = 0;
  virtual QStringList categoryNames() const = 0;
  virtual const EmoticonCategory* findCategoryByName(const QString& name) const = 0;
  // An empty list for an unknown category.
  virtual const QList<const Emoticon*>& emoticonsByCategory(const QString& name) const = 0;
  // Ascending by their order.
  virtual const QList<const Emoticon*>& emoticonsWithSigns() const = 0;
  virtual const QList<const Emoticon*>& emoticonsAll() const = 0;

  static const EmoticonList* instance();
};
