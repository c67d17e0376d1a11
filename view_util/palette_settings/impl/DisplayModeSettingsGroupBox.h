#pragma once
// The tint, saturation and lightness of one display mode: a row of tint swatches and two sliders.
// The swatches show their tint adjusted as the palette would be.
#include <QList>

#include "widgets/mgroup_box/MGroupBox.h"

class ColorPickerButton;
class MLabel;
class QSlider;

namespace palette_settings_impl {

class DisplayModeSettingsGroupBox : public MGroupBox {
  Q_OBJECT

 public:
  DisplayModeSettingsGroupBox(const QString& title, QWidget* parent);
  ~DisplayModeSettingsGroupBox() override;

  // The checked swatch's own colour; the first swatch's when none is checked.
  QColor tintColor() const;
  // A colour no swatch has leaves the selection as it is.
  void setTintColor(const QColor& color);
  int saturation() const;
  void setSaturation(int saturation);
  int lightness() const;
  void setLightness(int lightness);

  const QList<ColorPickerButton*>& tintButtons() const { return m_tintButtons; }
  QSlider* saturationSlider() const { return m_saturationSlider; }
  QSlider* lightnessSlider() const { return m_lightnessSlider; }

  QSize minimumSizeHint() const override;

 signals:
  void changed();

 private slots:
  void onChanged();

 private:
  MLabel* m_tintColorLabel;
  QList<ColorPickerButton*> m_tintButtons;
  MLabel* m_saturationLabel;
  QSlider* m_saturationSlider;
  MLabel* m_lightnessLabel;
  QSlider* m_lightnessSlider;
};

}  // namespace palette_settings_impl
