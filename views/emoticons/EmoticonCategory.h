#pragma once
// A category of the emoticon set, with its emoticons in table order; the first one is its icon.
#include <QList>
#include <QString>

class Emoticon;

class EmoticonCategory {
 public:
  virtual ~EmoticonCategory() = default;

  // Such as "01-smiles".
  virtual const QString& name() const = 0;
  // In the display language of the set's first use; the name when there is none.
  virtual const QString& displayName() const = 0;
  virtual const QList<const Emoticon*>& emoticons() const = 0;
};
