#pragma once
// The "Screen Sharing" page of the options window: how another user's pointer is drawn, with a
// preview, and whether viewers may control this desktop.
#include <QColor>

#include "options_widget/OptionsPage.h"

class MCheckBox;
class MGroupBox;
class MLabel;
class QSlider;

namespace screen_sharing_gui_impl {

class HueSlider;
class RemoteCursorPreviewWidget;
class ScreenSharingConfig;

class ScreenSharingOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit ScreenSharingOptionsPage(OptionsWidget* optionsWidget);

  void load() override;
  void save() override;
  void reset() override;

  QSlider* cursorSizeSlider() const { return m_cursorSizeSlider; }
  QSlider* highlightSpotSizeSlider() const { return m_highlightSpotSizeSlider; }
  HueSlider* highlightSpotColorSlider() const { return m_highlightSpotColorSlider; }
  QSlider* highlightOpacitySlider() const { return m_highlightOpacitySlider; }
  RemoteCursorPreviewWidget* previewWidget() const { return m_previewWidget; }
  MCheckBox* remoteControlCheckBox() const { return m_remoteControlCheckBox; }

 private:
  void loadFrom(const ScreenSharingConfig& config);
  void onCursorStyleOptionChanged();
  QColor currentCursorHighlightSpotColor() const;

  MGroupBox* m_groupBox;
  RemoteCursorPreviewWidget* m_previewWidget;
  MLabel* m_cursorSizeLabel;
  QSlider* m_cursorSizeSlider;
  MLabel* m_highlightSpotSizeLabel;
  QSlider* m_highlightSpotSizeSlider;
  MLabel* m_highlightSpotColorLabel;
  HueSlider* m_highlightSpotColorSlider;
  MLabel* m_highlightOpacityLabel;
  QSlider* m_highlightOpacitySlider;
  MCheckBox* m_remoteControlCheckBox;
};

}  // namespace screen_sharing_gui_impl
