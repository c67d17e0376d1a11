/*
 * Emits the panel's private signal and looks for windows on screen.
 */
#pragma once
#include "widgets/mac_dock_panel/MacDockPanel.h"

class MacDockPanelPrivate : public MacDockPanel {
 public:
  MacDockPanelPrivate() = default;

  void emitDockClicked(bool hasVisibleWindows);
  static bool hasVisibleWindows();
};
