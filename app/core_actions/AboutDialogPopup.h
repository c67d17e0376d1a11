#pragma once
class ViewContext;

// Opens the about box of the context's profile (one per profile); app/main.cpp puts it into the
// shell's table for the core action.
struct AboutDialogPopup {
  static void popup(ViewContext* context);
};
