#include "views/screen_sharing_gui/impl/ScreenSharingOptionsPage.h"

#include <QSlider>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "views/screen_sharing_gui/impl/HueSlider.h"
#include "views/screen_sharing_gui/impl/Msg.h"
#include "views/screen_sharing_gui/impl/config/ScreenSharingConfig.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MGroupBox.h"
#include "widgets/mlabel/MLabel.h"

namespace screen_sharing_gui_impl {

namespace {

QSlider* horizontalSlider(int minimum, int maximum, QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(minimum, maximum);
  return slider;
}

}  // namespace

ScreenSharingOptionsPage::ScreenSharingOptionsPage(OptionsWidget* optionsWidget) : OptionsPage(optionsWidget, nullptr) {
  ScreenSharingConfig::registerInApplicationConfig();
  setTitle(Msg::screen_sharing());
  setIcon(Glyphs::screenShare());
  setResetEnabled(true);

  m_groupBox = new MGroupBox(Msg::remote_control_cursor_style(), this);
  m_previewWidget = new RemoteCursorPreviewWidget(m_groupBox);
  m_previewWidget->setFixedHeight(m_previewWidget->sizeHint().height());
  m_cursorSizeLabel = new MLabel(Msg::cursor_size(), m_groupBox);
  m_cursorSizeSlider = horizontalSlider(12, 48, m_groupBox);
  m_highlightSpotSizeLabel = new MLabel(Msg::highlight_spot_size(), m_groupBox);
  m_highlightSpotSizeSlider = horizontalSlider(0, 64, m_groupBox);
  m_highlightSpotColorLabel = new MLabel(Msg::highlight_spot_color(), m_groupBox);
  m_highlightSpotColorSlider = new HueSlider(m_groupBox);
  m_highlightOpacityLabel = new MLabel(Msg::highlight_opacity(), m_groupBox);
  m_highlightOpacitySlider = horizontalSlider(0, 255, m_groupBox);
  m_remoteControlCheckBox = new MCheckBox(Msg::allow_remote_control(), this);

  for (QSlider* slider : {m_cursorSizeSlider, m_highlightSpotSizeSlider, static_cast<QSlider*>(m_highlightSpotColorSlider),
                          m_highlightOpacitySlider}) {
    connect(slider, &QSlider::valueChanged, this, &ScreenSharingOptionsPage::onCursorStyleOptionChanged);
  }
  watchForChange(m_remoteControlCheckBox);

  const DpiInfo dpi(this);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(dpi.dipToLogicalY(10));
  page->addWidget(m_groupBox);
  page->addWidget(m_remoteControlCheckBox);
  page->addStretch();
  auto* group = new QVBoxLayout(m_groupBox);
  group->setContentsMargins(0, 0, 0, 0);
  group->setSpacing(0);
  group->addWidget(m_previewWidget);
  group->addSpacing(dpi.dipToLogicalY(16));
  const QList<QPair<MLabel*, QSlider*>> rows = {{m_cursorSizeLabel, m_cursorSizeSlider},
                                                {m_highlightSpotSizeLabel, m_highlightSpotSizeSlider},
                                                {m_highlightSpotColorLabel, m_highlightSpotColorSlider},
                                                {m_highlightOpacityLabel, m_highlightOpacitySlider}};
  for (int i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      group->addSpacing(dpi.dipToLogicalY(8));
    }
    group->addWidget(rows[i].first);
    group->addWidget(rows[i].second);
  }
  group->addStretch();
}

void ScreenSharingOptionsPage::load() {
  loadFrom(ScreenSharingConfig::getFrom(ApplicationConfig::global()));
}

void ScreenSharingOptionsPage::reset() {
  loadFrom(ScreenSharingConfig());
}

void ScreenSharingOptionsPage::loadFrom(const ScreenSharingConfig& config) {
  m_cursorSizeSlider->setValue(config.m_cursorSizeInDip);
  m_highlightSpotSizeSlider->setValue(config.m_cursorHighlightSpotRadiusInDip);
  m_highlightSpotColorSlider->setColor(config.m_cursorHighlightSpotColor);
  m_highlightOpacitySlider->setValue(config.m_cursorHighlightSpotColor.alpha());
  m_remoteControlCheckBox->setChecked(config.m_isRemoteControlAllowed);
  m_previewWidget->setRemoteCursorStyle(config.m_cursorSizeInDip, config.m_cursorHighlightSpotRadiusInDip,
                                        config.m_cursorHighlightSpotColor);
}

void ScreenSharingOptionsPage::save() {
  ScreenSharingConfig config;
  config.m_cursorSizeInDip = m_cursorSizeSlider->value();
  config.m_cursorHighlightSpotRadiusInDip = m_highlightSpotSizeSlider->value();
  config.m_cursorHighlightSpotColor = currentCursorHighlightSpotColor();
  config.m_isRemoteControlAllowed = m_remoteControlCheckBox->isChecked();
  config.saveTo(ApplicationConfig::global());
}

QColor ScreenSharingOptionsPage::currentCursorHighlightSpotColor() const {
  QColor color = m_highlightSpotColorSlider->color();
  color.setAlpha(m_highlightOpacitySlider->value());
  return color;
}

void ScreenSharingOptionsPage::onCursorStyleOptionChanged() {
  m_previewWidget->setRemoteCursorStyle(m_cursorSizeSlider->value(), m_highlightSpotSizeSlider->value(),
                                        currentCursorHighlightSpotColor());
  onOptionChanged();
}

}  // namespace screen_sharing_gui_impl

#include "views/screen_sharing_gui/impl/moc_ScreenSharingOptionsPage.cpp"
