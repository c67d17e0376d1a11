/*
 * Builds a popup list of picture qualities in which each row is a light pile item that creates its
 * radio button only when it enters the viewport. A click travels from the row widget through
 * qualityActivated to the menu, which passes the quality to the control and closes. The menu keeps
 * no selection of its own: the checked row is worked out from the control's current quality.
 */
#include "views/screen_sharing_gui/impl/PictureQualityContextMenu.h"

#include "look/DpiInfo.h"
#include "views/screen_sharing_gui/impl/Msg.h"
#include "views/screen_sharing_gui/impl/ScreenSharingControlImpl.h"

namespace screen_sharing_gui_impl {

PictureQualityContextMenu::PictureQualityContextMenu(ScreenSharingControlImpl* control) : ContextMenuBase(control) {
  QList<PileWidgetItem*> items;
  for (const ScreenSharingPictureQuality& quality : ScreenSharingPictureQuality::all()) {
    items.append(new PictureQualityItem(quality, this));
  }
  appendItems(items);
}

void PictureQualityContextMenu::onQualityActivated(ScreenSharingPictureQuality quality) {
  m_control->setScreenSharingPictureQuality(quality);
  close();
}

PictureQualityItem::PictureQualityItem(const ScreenSharingPictureQuality& quality, PictureQualityContextMenu* menu)
    : PileWidgetItem(menu), m_quality(quality), m_menu(menu) {}

int PictureQualityItem::heightForWidth(int) const {
  return DpiInfo(pileWidget()).dipToLogicalY(40);
}

// An item that already has its widget keeps it. The check mark is read from the control once, when
// the widget is made; that is enough because a choice closes the menu.
void PictureQualityItem::onViewportEnter() {
  if (m_widget) {
    return;
  }
  auto* widget = new PictureQualityItemWidget(m_quality, pileWidget()->viewport());
  widget->setChecked(m_quality == m_menu->control()->screenSharingPictureQuality());
  QObject::connect(widget, &PictureQualityItemWidget::qualityActivated, m_menu, &PictureQualityContextMenu::onQualityActivated);
  m_widget = widget;
}

PictureQualityItemWidget::PictureQualityItemWidget(const ScreenSharingPictureQuality& quality, QWidget* parent)
    : MCheckBox(MCheckBox::RadioButton, qualityText(quality), parent), m_quality(quality) {
  setMarginsInDip(QMargins(9, 0, 14, 0));
}

QString PictureQualityItemWidget::qualityText(const ScreenSharingPictureQuality& quality) {
  switch (quality.value()) {
    case ScreenSharingPictureQuality::Highest:
      return Msg::highest_quality();
    case ScreenSharingPictureQuality::High:
      return Msg::high_quality();
    case ScreenSharingPictureQuality::Medium:
      return Msg::medium_quality();
    case ScreenSharingPictureQuality::Low:
      return Msg::low_quality();
    case ScreenSharingPictureQuality::Lowest:
      return Msg::lowest_quality();
  }
  return QString();
}

// The base class handles the click first, since the emit runs the menu's slot, including close(),
// before it returns.
void PictureQualityItemWidget::onClicked() {
  MCheckBox::onClicked();
  emit qualityActivated(m_quality);
}

}  // namespace screen_sharing_gui_impl

#include "views/screen_sharing_gui/impl/moc_PictureQualityContextMenu.cpp"
