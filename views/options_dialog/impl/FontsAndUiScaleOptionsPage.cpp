/*
 * Edits the fonts of messages and code, the interface scale and the font engine, all kept in the
 * application-wide FontsAndUiScaleConfig. load() passes the stored values to four child widgets,
 * their change signals lead to onOptionChanged(), and save() reads the widgets back into a copy of
 * the section. UiScaleWidget turns a percentage into one checked button, and FontEngineTypeWidget
 * turns an engine type into one checked radio button. The groups of these two are hidden, yet both
 * widgets still take part in load() and save(), so their stored values survive.
 */
#include "views/options_dialog/impl/FontsAndUiScaleOptionsPage.h"

#include <QFontInfo>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "look/Typography.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "views/options_dialog/impl/Msg.h"
#include "views/options_dialog/impl/PageLayout.h"
#include "views/options_dialog/impl/Resources.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton_bar/MButtonBar.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MGroupBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/zoom_and_font_widget/ZoomAndFontWidget.h"

namespace options_dialog_impl {

namespace {
// Name of the dynamic property that ties a button to its percentage. Writing and reading must use
// the same name, since an unknown property reads as 0.
const char kUiScalePercentProperty[] = "uiScalePercent";
}  // namespace

// Builds one checkable button for each valid percentage, so a change to the list in
// FontsAndUiScaleConfig needs no change here.
UiScaleWidget::UiScaleWidget(QWidget* parent) : QWidget(parent), m_buttonBar(new MButtonBar(this)) {
  for (int percent : FontsAndUiScaleConfig::uiScalePercentValidValues()) {
    MButton* button = m_buttonBar->addButton(QString::number(percent) + QLatin1Char('%'));
    // The number is kept on the button, so later code need not parse the "100%" caption or rely on
    // button order.
    button->setProperty(kUiScalePercentProperty, percent);
    button->setCheckable(true);
    connect(button, &MButton::clicked, this, &UiScaleWidget::onButtonClicked);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setAlignment(Qt::AlignLeft);
  layout->addWidget(m_buttonBar);
  // The member already starts at 100, so this call is for checking the matching button. It emits
  // nothing as long as 100 is a valid value.
  setUiScalePercent(100);
}

UiScaleWidget::~UiScaleWidget() = default;

void UiScaleWidget::onButtonClicked() {
  // One slot serves all the buttons, and sender() tells which was clicked. It is null when the
  // slot is called directly rather than by a signal, and then nothing happens.
  if (QObject* button = sender()) setUiScalePercent(button->property(kUiScalePercentProperty).toInt());
}

void UiScaleWidget::setUiScalePercent(int percent) {
  const int previous = m_uiScalePercent;
  // The rounded value is what gets stored and compared. If the valid values were 100 and 125, then
  // 110 would be kept as 100, and coming from 100 it would emit no signal.
  m_uiScalePercent = FontsAndUiScaleConfig::roundUiScalePercentToValidValue(percent);
  // Runs even when the percentage is unchanged, because a click on the current checkable button
  // can have unchecked it. Comparing with the rounded value leaves just the matching button
  // checked.
  for (MButton* button : m_buttonBar->buttons()) {
    button->setChecked(button->property(kUiScalePercentProperty).toInt() == m_uiScalePercent);
  }
  // Emitted last, so that a listener reading uiScalePercent() gets the new value and finds the
  // buttons in step with it.
  if (m_uiScalePercent != previous) emit uiScaleInPercentsChanged();
}

// The engine names are product names and therefore stay outside the translated texts in Msg.
FontEngineTypeWidget::FontEngineTypeWidget(QWidget* parent)
    : QWidget(parent),
      m_freeTypeRadioButton(new MCheckBox(MCheckBox::RadioButton, QStringLiteral("FreeType"), this)),
      m_direct2DRadioButton(new MCheckBox(MCheckBox::RadioButton, QStringLiteral("Direct2D"), this)),
      m_coreTextRadioButton(new MCheckBox(MCheckBox::RadioButton, QStringLiteral("CoreText"), this)) {
  m_freeTypeRadioButton->setToolTip(Msg::freeTypeTip());
  m_direct2DRadioButton->setToolTip(Msg::direct2DTip());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (MCheckBox* radio : {m_freeTypeRadioButton, m_direct2DRadioButton, m_coreTextRadioButton}) {
    layout->addWidget(radio);
    connect(radio, &MCheckBox::toggled, this, &FontEngineTypeWidget::fontEngineTypeChanged);
  }
  // The button is hidden but still exists, so a stored CoreText value can be checked by
  // setFontEngineType() and returned again by fontEngineType().
  m_coreTextRadioButton->hide();
}

FontEngineTypeWidget::~FontEngineTypeWidget() = default;

// CoreText is the fallback, so it is also the answer while no button is checked, as is the case
// before the first setFontEngineType().
FontEngineType FontEngineTypeWidget::fontEngineType() const {
  if (m_freeTypeRadioButton->isChecked()) return FontEngineType::FreeType;
  if (m_direct2DRadioButton->isChecked()) return FontEngineType::Direct2D;
  return FontEngineType::CoreText;
}

// Only checks the wanted button. Unchecking the others is left to the radio buttons themselves.
void FontEngineTypeWidget::setFontEngineType(const FontEngineType& type) {
  MCheckBox* radio = nullptr;
  switch (type.value()) {
    case FontEngineType::FreeType:
      radio = m_freeTypeRadioButton;
      break;
    case FontEngineType::Direct2D:
      radio = m_direct2DRadioButton;
      break;
    case FontEngineType::CoreText:
      radio = m_coreTextRadioButton;
      break;
    default:
      return;
  }
  // toggle() would switch off a button that is already checked, so setting the current type again
  // must do nothing.
  if (!radio->isChecked()) radio->toggle();
}

FontsAndUiScaleOptionsPage::FontsAndUiScaleOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr),
      m_textMessageFontWidget(new ZoomAndFontWidget(this)),
      m_monospacedFontWidget(new ZoomAndFontWidget(this)),
      m_uiScaleWidget(new UiScaleWidget(this)),
      m_fontEngineTypeWidget(new FontEngineTypeWidget(this)) {
  setTitle(Msg::fontsAndUiScale());
  setIcon(Resources::global()->fontsAndUiScaleIcon);
  // QFontInfo gives the family that is really used for the font, which can differ from the family
  // requested when that one is not installed.
  m_monospacedFontWidget->setDefaultFontFamily(QFontInfo(Typography::global()->monospacedFont()).family());
  m_monospacedFontWidget->setMonospacedFontsOnly(true);
  layoutControls();
  connectControls();
}

FontsAndUiScaleOptionsPage::~FontsAndUiScaleOptionsPage() = default;

void FontsAndUiScaleOptionsPage::layoutControls() {
  QVBoxLayout* page = makePageLayout(this);
  page->setAlignment(Qt::AlignTop);
  // Returns the group so that the caller can keep it, which is needed for the two groups hidden
  // below.
  const auto addGroup = [&](const QString& title, QWidget* content, bool withRestartNote) {
    auto* group = new MGroupBox(title, this);
    QVBoxLayout* layout = makeGroupLayout(group);
    layout->addWidget(content);
    if (withRestartNote) {
      auto* note = new MLabel(Msg::restartRequired(), group);
      // The note may be longer than the group is wide, so it is allowed to shorten instead of
      // widening the page.
      note->setTextElidingEnabled(true);
      layout->addWidget(note);
    }
    page->addWidget(group);
    return group;
  };
  addGroup(Msg::textMessageFont(), m_textMessageFontWidget, false);
  addGroup(Msg::monospacedFont(), m_monospacedFontWidget, false);
  m_uiScaleGroup = addGroup(Msg::userInterfaceScale(), m_uiScaleWidget, true);
  // Hiding the group hides the widget inside it too, while its value is still loaded and saved.
  m_uiScaleGroup->hide();
  m_fontEngineGroup = addGroup(Msg::fontEngine(), m_fontEngineTypeWidget, true);
  m_fontEngineGroup->hide();
}

// The four widgets report through one slot without saying what changed, which is enough because
// save() writes all the values.
void FontsAndUiScaleOptionsPage::connectControls() {
  connect(m_textMessageFontWidget, &ZoomAndFontWidget::changed, this, &FontsAndUiScaleOptionsPage::onOptionChanged);
  connect(m_monospacedFontWidget, &ZoomAndFontWidget::changed, this, &FontsAndUiScaleOptionsPage::onOptionChanged);
  connect(m_uiScaleWidget, &UiScaleWidget::uiScaleInPercentsChanged, this, &FontsAndUiScaleOptionsPage::onOptionChanged);
  connect(m_fontEngineTypeWidget, &FontEngineTypeWidget::fontEngineTypeChanged, this,
          &FontsAndUiScaleOptionsPage::onOptionChanged);
}

// Passes the scale through setUiScalePercent(), so a stored percentage that is not valid shows up
// as the nearest valid one, and the next save() stores that one.
void FontsAndUiScaleOptionsPage::load() {
  const FontsAndUiScaleConfig& config = FontsAndUiScaleConfig::getFrom(ApplicationConfig::global());
  m_textMessageFontWidget->setZoomPercent(config.textMessageFontZoomPercent());
  m_textMessageFontWidget->setFontFamily(config.textMessageFontFamily());
  m_monospacedFontWidget->setZoomPercent(config.monospacedFontZoomPercent());
  m_monospacedFontWidget->setFontFamily(config.monospacedFontFamily());
  m_uiScaleWidget->setUiScalePercent(config.uiScalePercent());
  m_fontEngineTypeWidget->setFontEngineType(config.fontEngineType());
}

void FontsAndUiScaleOptionsPage::save() {
  // A copy, so other values of the section are kept and nothing reaches the configuration before
  // saveTo().
  FontsAndUiScaleConfig config = FontsAndUiScaleConfig::getFrom(ApplicationConfig::global());
  config.setTextMessageFontFamily(m_textMessageFontWidget->fontFamily());
  config.setTextMessageFontZoomPercent(m_textMessageFontWidget->zoomPercent());
  config.setMonospacedFontFamily(m_monospacedFontWidget->fontFamily());
  config.setMonospacedFontZoomPercent(m_monospacedFontWidget->zoomPercent());
  config.setUiScalePercent(m_uiScaleWidget->uiScalePercent());
  config.setFontEngineType(m_fontEngineTypeWidget->fontEngineType());
  config.saveTo(ApplicationConfig::global());
}

}  // namespace options_dialog_impl

#include "views/options_dialog/impl/moc_FontsAndUiScaleOptionsPage.cpp"
