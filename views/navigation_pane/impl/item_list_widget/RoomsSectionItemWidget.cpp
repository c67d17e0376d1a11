#include "views/navigation_pane/impl/item_list_widget/RoomsSectionItemWidget.h"

#include "config/Profile.h"
#include "view_util/ViewContext.h"
#include "views/navigation_pane/impl/NavigationPaneConfig.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidget.h"
#include "widgets/mlabel/MLabel.h"

namespace navigation_pane_impl {

RoomsSectionItemWidget::RoomsSectionItemWidget(const RoomsSection& section, const QString& title,
                                               RoomsPileWidget* roomsPileWidget)
    : MCheckBox(MCheckBox::RotarySwitch, title, roomsPileWidget->viewport()),
      m_section(section),
      m_roomsPileWidget(roomsPileWidget) {
  // Before the connection: the initial state stores nothing.
  loadConfig();
  connect(this, &MCheckBox::toggled, this, &RoomsSectionItemWidget::onToggled);
  if (auto* label = qobject_cast<MLabel*>(buddy())) label->setTextContrastLevel(1);
}

void RoomsSectionItemWidget::loadConfig() {
  setChecked(NavigationPaneConfig::getFrom(m_roomsPileWidget->viewContext()->profile()).isSectionExpanded(m_section));
}

void RoomsSectionItemWidget::saveConfig() {
  Profile* profile = m_roomsPileWidget->viewContext()->profile();
  NavigationPaneConfig config = NavigationPaneConfig::getFrom(profile);
  config.setSectionExpanded(m_section, isChecked());
  config.saveTo(profile);
}

void RoomsSectionItemWidget::onToggled(bool) { saveConfig(); }

}  // namespace navigation_pane_impl

#include "views/navigation_pane/impl/item_list_widget/moc_RoomsSectionItemWidget.cpp"
