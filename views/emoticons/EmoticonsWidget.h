#pragma once
// The emoticon picker: one category of the set at a time as a scrollable grid of pictures, with a
// strip of category icons below. A click or tap on a picture emits the emoticon; the picker itself
// inserts nothing. Its host decides its window, place and life.
#include <QFrame>

#include "views/emoticons/Emoticon.h"

class EmoticonsWidget : public QFrame {
  Q_OBJECT

 public:
  static EmoticonsWidget* createInstance(QWidget* parent);

  // The side of the grid's pictures.
  virtual void setEmoticonsSizeInDip(int size) = 0;
  // The side of the strip's icons.
  virtual void setCategoryIconSizeInDip(int size) = 0;

 signals:
  void emoticonSelected(const Emoticon* emoticon) const;

 protected:
  explicit EmoticonsWidget(QWidget* parent) : QFrame(parent) {}
};
