#pragma once
// A section's title in the rooms pile: a rotary switch whose state is the section's expansion.
#include "model/RoomsSection.h"
#include "widgets/mcheck_box/MCheckBox.h"

namespace navigation_pane_impl {

class RoomsPileWidget;

class RoomsSectionItemWidget : public MCheckBox {
  Q_OBJECT

 public:
  RoomsSectionItemWidget(const RoomsSection& section, const QString& title, RoomsPileWidget* roomsPileWidget);

  const RoomsSection& section() const { return m_section; }
  void loadConfig();
  void saveConfig();

 private slots:
  void onToggled(bool isChecked);

 private:
  RoomsSection m_section;
  RoomsPileWidget* m_roomsPileWidget;
};

}  // namespace navigation_pane_impl
