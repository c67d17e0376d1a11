/*
 * Holds the names of one category and its emoticons in the order append() received them, which for
 * EmoticonListImpl is table order.
 */
#pragma once
#include "views/emoticons/EmoticonCategory.h"

namespace emoticons_impl {

class EmoticonCategoryImpl : public EmoticonCategory {
 public:
  EmoticonCategoryImpl(const QString& name, const QString& displayName) : m_name(name), m_displayName(displayName) {}

  const QString& name() const override { return m_name; }
  const QString& displayName() const override { return m_displayName.isEmpty() ? m_name : m_displayName; }
  const QList<const Emoticon*>& emoticons() const override { return m_emoticons; }

  void append(const Emoticon* emoticon) { m_emoticons.append(emoticon); }

 private:
  QString m_name;
  QString m_displayName;
  // Borrowed pointers: this class deletes none of them, and EmoticonListImpl frees the emoticons.
  QList<const Emoticon*> m_emoticons;
};

}  // namespace emoticons_impl
