/*
 * Keeps the tint, saturation and lightness of one mode in its controls alone: the getters read the
 * swatches and sliders, the setters move them. Toggles and slider steps run through onChanged(),
 * which passes both slider values to the swatches and then emits changed(). The setters take the
 * same path, so loading values can emit changed() too.
 */
#include "view_util/palette_settings/impl/DisplayModeSettingsGroupBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSlider>

#include "look/DpiInfo.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "view_util/palette_settings/impl/Msg.h"
#include "widgets/color_picker_button/ColorPickerButton.h"
#include "widgets/mlabel/MLabel.h"

namespace palette_settings_impl {

namespace {
constexpr int kGroupSpacingInDip = 12;
constexpr int kGroupMinimumWidthInDip = 300;

QSlider* makeSlider(int minimum, int maximum, int value, QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  // The range has to come first: a new QSlider runs from 0 to 99, so a value of -50 set before it
  // would be cut to 0 and stay there.
  slider->setRange(minimum, maximum);
  slider->setValue(value);
  return slider;
}
}  // namespace

DisplayModeSettingsGroupBox::DisplayModeSettingsGroupBox(const QString& title, QWidget* parent)
    : MGroupBox(title, parent),
      m_tintColorLabel(new MLabel(Msg::tint_color(), this)),
      m_saturationLabel(new MLabel(Msg::saturation(), this)),
      m_saturationSlider(makeSlider(-100, 0, -50, this)),
      m_lightnessLabel(new MLabel(Msg::lightness(), this)),
      m_lightnessSlider(makeSlider(-50, 50, 0, this)) {
  // The swatches follow the order of the predefined list, which makes its first tint the fallback
  // of tintColor().
  for (const QColor& tint : PaletteConfig::predefinedTints()) m_tintButtons.append(new ColorPickerButton(tint, this));

  for (ColorPickerButton* button : std::as_const(m_tintButtons)) {
    connect(button, &QAbstractButton::toggled, this, &DisplayModeSettingsGroupBox::onChanged);
  }
  connect(m_saturationSlider, &QSlider::valueChanged, this, &DisplayModeSettingsGroupBox::onChanged);
  connect(m_lightnessSlider, &QSlider::valueChanged, this, &DisplayModeSettingsGroupBox::onChanged);
  // The swatches follow the sliders from the start.
  for (ColorPickerButton* button : std::as_const(m_tintButtons)) {
    // The sliders got their values before they were connected, so no signal has told the swatches
    // about -50 and 0.
    button->setSaturation(m_saturationSlider->value());
    button->setLightness(m_lightnessSlider->value());
  }

  const DpiInfo dpi(this);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(dpi.dipToLogical(QMargins(0, 4, 0, 0)));
  grid->setAlignment(Qt::AlignTop);
  grid->setSpacing(dpi.dipToLogicalX(kGroupSpacingInDip));
  auto* swatches = new QHBoxLayout();
  swatches->setContentsMargins(0, 0, 0, 0);
  for (ColorPickerButton* button : std::as_const(m_tintButtons)) swatches->addWidget(button, 0, Qt::AlignVCenter);
  swatches->addStretch(0);
  grid->addWidget(m_tintColorLabel, 0, 0, Qt::AlignVCenter);
  grid->addLayout(swatches, 0, 1, Qt::AlignVCenter);
  grid->addWidget(m_saturationLabel, 1, 0, Qt::AlignVCenter);
  grid->addWidget(m_saturationSlider, 1, 1, Qt::AlignVCenter);
  grid->addWidget(m_lightnessLabel, 2, 0, Qt::AlignVCenter);
  grid->addWidget(m_lightnessSlider, 2, 1, Qt::AlignVCenter);
  // Column 2 holds nothing and takes up the spare width, which keeps the controls together at the
  // left.
  grid->setColumnStretch(2, 1);
}

DisplayModeSettingsGroupBox::~DisplayModeSettingsGroupBox() = default;

QColor DisplayModeSettingsGroupBox::tintColor() const {
  for (ColorPickerButton* button : m_tintButtons) {
    if (button->isChecked()) return button->color();
  }
  return m_tintButtons.isEmpty() ? QColor() : m_tintButtons.constFirst()->color();
}

void DisplayModeSettingsGroupBox::setTintColor(const QColor& color) {
  for (ColorPickerButton* button : std::as_const(m_tintButtons)) {
    // QColor compares the components exactly, so a tint one step off, such as #0a73fe for #0a73ff,
    // matches no swatch.
    if (button->color() == color) button->setChecked(true);
  }
}

int DisplayModeSettingsGroupBox::saturation() const { return m_saturationSlider->value(); }

// The slider clamps to its range: 20 becomes 0 and -120 becomes -100. An unchanged value emits
// nothing, so on a new box a saturation of -85 emits changed() and a lightness of 0 does not.
void DisplayModeSettingsGroupBox::setSaturation(int saturation) { m_saturationSlider->setValue(saturation); }

int DisplayModeSettingsGroupBox::lightness() const { return m_lightnessSlider->value(); }

void DisplayModeSettingsGroupBox::setLightness(int lightness) { m_lightnessSlider->setValue(lightness); }

QSize DisplayModeSettingsGroupBox::minimumSizeHint() const {
  // The height comes from QWidget's own hint, which asks the layout; naming QWidget here passes
  // over any override in MGroupBox.
  return QSize(DpiInfo(this).dipToLogicalX(kGroupMinimumWidthInDip), QWidget::minimumSizeHint().height());
}

void DisplayModeSettingsGroupBox::onChanged() {
  for (ColorPickerButton* button : std::as_const(m_tintButtons)) {
    button->setSaturation(m_saturationSlider->value());
    button->setLightness(m_lightnessSlider->value());
  }
  emit changed();
}

}  // namespace palette_settings_impl

#include "view_util/palette_settings/impl/moc_DisplayModeSettingsGroupBox.cpp"
