#pragma once
// The flat button styles: no border, a transparent background, white text on the accent colour
// when checked. Their minimum size is their icon size. The derived styles only change sizes,
// fonts and colour rules.
#include "widgets/mbutton/MButtonStyleBase.h"

class MButtonStyleLight : public MButtonStyleBase {
  Q_OBJECT

 public:
  explicit MButtonStyleLight(QObject* parent = nullptr);
  ~MButtonStyleLight() override;

  static MButtonStyleLight* global();

  QFont font(const MButton* button) const override;
  QColor textColor(const MButton* button) const override;
  QColor bgColor(const MButton* button) const override;
  QSize minSizeInDip() const override;
  QMargins paddingInDip() const override;
  double borderWidthInDip() const override;
  double borderRadiusInDip() const override;
};

// The small square button beside a field (its buddy): corners as round as the icon is wide.
class MButtonStyleBuddy : public MButtonStyleLight {
  Q_OBJECT

 public:
  static MButtonStyleBuddy* global();

  QSize iconSizeInDip() const override;
  QMargins paddingInDip() const override;
  double borderRadiusInDip() const override;

 private:
  MButtonStyleBuddy();
};

class MButtonStyleButtonBar : public MButtonStyleLight {
  Q_OBJECT

 public:
  explicit MButtonStyleButtonBar(QObject* parent = nullptr);

  static MButtonStyleButtonBar* global();

  QMargins paddingInDip() const override;
};

class MButtonStyleLightLarge : public MButtonStyleLight {
  Q_OBJECT

 public:
  explicit MButtonStyleLightLarge(QObject* parent = nullptr);

  static MButtonStyleLightLarge* global();

  // The button's font three visible steps larger.
  QFont font(const MButton* button) const override;
  QSize iconSizeInDip() const override;
  QMargins paddingInDip() const override;
  double borderWidthInDip() const override;
};

class MButtonStyleLightSmall : public MButtonStyleLight {
  Q_OBJECT

 public:
  explicit MButtonStyleLightSmall(QObject* parent = nullptr);

  static MButtonStyleLightSmall* global();

  // The button's font two visible steps smaller.
  QFont font(const MButton* button) const override;
  QSize iconSizeInDip() const override;
  QMargins paddingInDip() const override;
  double borderWidthInDip() const override;
};

// A link: link-coloured text on no background in every state.
class MButtonStyleLink : public MButtonStyleLight {
  Q_OBJECT

 public:
  static MButtonStyleLink* global();

  QColor textColor(const MButton* button) const override;
  QColor bgColor(const MButton* button) const override;

 private:
  MButtonStyleLink();
};

// Corners so round that the button clamps them into a pill or a circle.
class MButtonStyleRound : public MButtonStyleLight {
  Q_OBJECT

 public:
  explicit MButtonStyleRound(QObject* parent = nullptr);

  static MButtonStyleRound* global();

  QMargins paddingInDip() const override;
  double borderRadiusInDip() const override;
};

// The square buttons of title bars.
class MButtonStyleTitleBar : public MButtonStyleLight {
  Q_OBJECT

 public:
  static MButtonStyleTitleBar* global();

  QSize iconSizeInDip() const override;
  QMargins paddingInDip() const override;
  double borderRadiusInDip() const override;

 private:
  MButtonStyleTitleBar();
};
