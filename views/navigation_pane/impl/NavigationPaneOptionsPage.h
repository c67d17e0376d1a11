#pragma once
// The pane's page of a profile's options: the room list as normal or compact items.
#include "options_widget/OptionsPage.h"

class MCheckBox;

namespace navigation_pane_impl {

class NavigationPaneOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit NavigationPaneOptionsPage(OptionsWidget* optionsWidget);

  void load() override;
  void save() override;

  MCheckBox* normalListButton() const { return m_normalListButton; }
  MCheckBox* compactListButton() const { return m_compactListButton; }

 private:
  void layoutControls();

  MCheckBox* m_normalListButton = nullptr;
  MCheckBox* m_compactListButton = nullptr;
};

}  // namespace navigation_pane_impl
