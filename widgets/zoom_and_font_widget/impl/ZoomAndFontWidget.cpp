/*
 * Offers zoom buttons, a font picker and a button that returns to the default font, and announces
 * user-visible changes through changed(). Zoom changes pass through changeZoomPercent(), while
 * font changes come back from the picker as a signal. Both paths call adjustControls() before
 * emitting, so listeners find the controls already up to date.
 */
#include "widgets/zoom_and_font_widget/ZoomAndFontWidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontInfo>

#include <algorithm>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/zoom_and_font_widget/FontPickerWidget.h"

namespace {

// These limits equal the first and last entries of typicalZoomValuesInPercent(), so the buttons
// can reach both ends of the range.
constexpr int kMinZoomPercent = 75;
constexpr int kMaxZoomPercent = 300;

}  // namespace

// QFontInfo supplies the family actually in use for the application font, which can differ from
// the one requested. That name serves as the default until setDefaultFontFamily() replaces it.
ZoomAndFontWidget::ZoomAndFontWidget(QWidget* parent)
    : QWidget(parent),
      m_defaultFontFamily(QFontInfo(QApplication::font()).family()),
      m_zoomOutButton(new MButton(QStringLiteral(" - "), this)),
      m_zoomInButton(new MButton(QStringLiteral(" + "), this)),
      m_resetButton(new MButton(QStringLiteral("100%"), this)),
      m_defaultFontButton(new MButton(msgDefaultFont(), this)),
      m_fontPicker(new FontPickerWidget(this)) {
  for (MButton* button : {m_zoomOutButton, m_zoomInButton, m_resetButton, m_defaultFontButton}) {
    button->setStyle(MButtonStyleBase::global());
  }
  const int spacing = DpiInfo(this).dipToLogicalX(12);
  auto* column = new QVBoxLayout(this);
  column->setAlignment(Qt::AlignTop);
  column->setSpacing(spacing);
  auto* zoomRow = new QHBoxLayout;
  zoomRow->setAlignment(Qt::AlignLeft);
  zoomRow->setSpacing(spacing);
  zoomRow->addWidget(m_zoomOutButton);
  zoomRow->addWidget(m_zoomInButton);
  zoomRow->addWidget(m_resetButton);
  column->addLayout(zoomRow);
  column->addWidget(m_fontPicker);
  column->addWidget(m_defaultFontButton);

  connect(m_zoomOutButton, &QAbstractButton::clicked, this, &ZoomAndFontWidget::onZoomOutButtonClicked);
  connect(m_zoomInButton, &QAbstractButton::clicked, this, &ZoomAndFontWidget::onZoomInButtonClicked);
  connect(m_resetButton, &QAbstractButton::clicked, this, &ZoomAndFontWidget::onResetButtonClicked);
  connect(m_defaultFontButton, &QAbstractButton::clicked, this, &ZoomAndFontWidget::onDefaultFontButtonClicked);
  connect(m_fontPicker, &FontPickerWidget::fontFamilyChanged, this,
          &ZoomAndFontWidget::onFontComboBoxCurrentFontChanged);
  // Brings the picker's zoom and the default font button in line with the initial state, without
  // emitting changed().
  adjustControls();
}

ZoomAndFontWidget::~ZoomAndFontWidget() = default;

// The values must stay in ascending order, since both zoom slots take the first match as the
// nearest step.
const QList<int>& ZoomAndFontWidget::typicalZoomValuesInPercent() {
  static const QList<int> values{75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
  return values;
}

const QString& ZoomAndFontWidget::msgDefaultFont() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Standardschriftart",
                                            .en = "Default font",
                                            .fr = "Police par défaut",
                                            .ru = "Шрифт по умолчанию",
                                            .zh = "默认字体"});
  return tr.text();
}

// Out-of-range input is clamped, so 500 becomes 300 and 20 becomes 75. Values between the typical
// steps, such as 137, are kept as they are.
void ZoomAndFontWidget::setZoomPercent(int zoomPercent) {
  changeZoomPercent(std::clamp(zoomPercent, kMinZoomPercent, kMaxZoomPercent));
}

// Leaves the selected font alone and emits nothing; just the button's target and enabled state are
// affected.
void ZoomAndFontWidget::setDefaultFontFamily(const QString& family) {
  m_defaultFontFamily = family;
  adjustControls();
}

QString ZoomAndFontWidget::fontFamily() const { return m_fontPicker->fontFamily(); }

void ZoomAndFontWidget::setFontFamily(const QString& family) { m_fontPicker->setFontFamily(family); }

void ZoomAndFontWidget::setMonospacedFontsOnly(bool monospacedOnly) {
  m_fontPicker->setMonospacedFontsOnly(monospacedOnly);
}

void ZoomAndFontWidget::onZoomOutButtonClicked() {
  const QList<int>& values = typicalZoomValuesInPercent();
  // Searching backwards finds the largest step below the current zoom: 137 goes to 125, and 100
  // goes to 90. At 75 there is no match and the click does nothing.
  const auto below = std::find_if(values.rbegin(), values.rend(), [this](int v) { return v < m_zoomPercent; });
  if (below == values.rend()) return;
  changeZoomPercent(std::clamp(*below, kMinZoomPercent, kMaxZoomPercent));
}

void ZoomAndFontWidget::onZoomInButtonClicked() {
  const QList<int>& values = typicalZoomValuesInPercent();
  // The forward search finds the smallest step above the current zoom, so 137 goes to 150. At 300
  // nothing matches.
  const auto above = std::find_if(values.begin(), values.end(), [this](int v) { return v > m_zoomPercent; });
  if (above == values.end()) return;
  changeZoomPercent(std::clamp(*above, kMinZoomPercent, kMaxZoomPercent));
}

void ZoomAndFontWidget::onResetButtonClicked() { changeZoomPercent(100); }

void ZoomAndFontWidget::onFontComboBoxCurrentFontChanged() {
  adjustControls();
  emit changed();
}

// No changed() is emitted here; it follows when the picker reports the new family through
// fontFamilyChanged.
void ZoomAndFontWidget::onDefaultFontButtonClicked() { m_fontPicker->setFontFamily(m_defaultFontFamily); }

void ZoomAndFontWidget::changeZoomPercent(int zoomPercent) {
  // An unchanged value emits nothing, so a listener that sets the same zoom again in response to
  // changed() does not start a loop.
  if (zoomPercent == m_zoomPercent) return;
  // Must be stored before adjustControls(), which reads it to scale the picker.
  m_zoomPercent = zoomPercent;
  adjustControls();
  emit changed();
}

void ZoomAndFontWidget::adjustControls() {
  m_fontPicker->setFontZoomPercent(m_zoomPercent);
  // The button is disabled while the default is already selected. The comparison is
  // case-sensitive, so a name differing just in case keeps it enabled.
  m_defaultFontButton->setEnabled(m_defaultFontFamily != m_fontPicker->fontFamily());
}

#include "widgets/zoom_and_font_widget/moc_ZoomAndFontWidget.cpp"
