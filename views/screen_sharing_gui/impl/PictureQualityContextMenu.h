#pragma once
// The menu of the "Picture Quality" action: the five qualities as radio items, the current one
// checked. A choice applies the quality and closes the menu.
#include "views/screen_sharing_gui/ScreenSharingPictureQuality.h"
#include "views/screen_sharing_gui/impl/ContextMenuBase.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/pile_widget/PileWidgetItem.h"

namespace screen_sharing_gui_impl {

class PictureQualityContextMenu : public ContextMenuBase {
  Q_OBJECT

 public:
  explicit PictureQualityContextMenu(ScreenSharingControlImpl* control);

  ScreenSharingControlImpl* control() const { return m_control; }

 public slots:
  void onQualityActivated(ScreenSharingPictureQuality quality);
};

class PictureQualityItem : public PileWidgetItem {
 public:
  PictureQualityItem(const ScreenSharingPictureQuality& quality, PictureQualityContextMenu* menu);

  int heightForWidth(int width) const override;
  void onViewportEnter() override;

 private:
  ScreenSharingPictureQuality m_quality;
  PictureQualityContextMenu* m_menu;
};

class PictureQualityItemWidget : public MCheckBox {
  Q_OBJECT

 public:
  PictureQualityItemWidget(const ScreenSharingPictureQuality& quality, QWidget* parent);

  // Empty for a quality outside the five.
  static QString qualityText(const ScreenSharingPictureQuality& quality);

 signals:
  void qualityActivated(ScreenSharingPictureQuality quality);

 protected slots:
  void onClicked() override;

 private:
  ScreenSharingPictureQuality m_quality;
};

}  // namespace screen_sharing_gui_impl
