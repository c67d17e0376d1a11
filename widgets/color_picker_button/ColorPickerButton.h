#pragma once
// A round colour swatch, one of a set of mutually exclusive choices: checking one of the buttons
// of a parent unchecks the others, and the checked one shows a white dot. The colour can be
// shifted in saturation and lightness (HslFilter percentages).
#include <QColor>
#include <QPushButton>

class ColorPickerButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ColorPickerButton(const QColor& color, QWidget* parent = nullptr);
  ~ColorPickerButton() override;

  const QColor& color() const { return m_color; }
  void setSaturation(int saturation);
  void setLightness(int lightness);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_color;
  int m_saturation = 0;
  int m_lightness = 0;
};
