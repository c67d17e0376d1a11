#pragma once
// The heading of a section of a form or page: an elided label in the palette's title colour,
// its font made larger by the title level (0 the largest, 3 and above the smallest step).
#include "widgets/mlabel/MLabel.h"

class TitleLabel : public MLabel {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit TitleLabel(QWidget* parent = nullptr);
  explicit TitleLabel(const QString& text, QWidget* parent = nullptr);
  explicit TitleLabel(int titleLevel, QWidget* parent = nullptr);
  TitleLabel(int titleLevel, const QString& text, QWidget* parent = nullptr);
  ~TitleLabel() override;

  // Steps the current font up again; meant for labels that still have their base font.
  void setTitleLevel(int titleLevel);

  // The font steps of a level: 4 for level 0 and below, down to 1 for level 3 and above.
  static int fontStepsOfLevel(int titleLevel);

 private:
  void applyTitleColor();
};
