#pragma once
// What the program's start calls to put the real navigation pane into the shell's factory table,
// and the pane's page of a profile's options window.
class OptionsPage;
class OptionsWidget;

namespace navigation_pane {

// Fills ShellPlugins::instance().navigationPane; the shell's NavigationPane::createImpl then
// makes the real pane.
void registerNavigationPane();

// The "Navigation Pane" page: the normal or compact room list.
OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);

}  // namespace navigation_pane
