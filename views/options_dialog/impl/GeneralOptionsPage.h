/*
 * Declares the page that edits GeneralConfig through plain check boxes, radio buttons and group
 * boxes. The three private steps build the controls once, and afterwards load(), save() and
 * adjustControls() work on the same pointers.
 */
#pragma once
// The "General" page: the main window's view mode and status bar, what closing and minimising do
// while a tray icon exists, and the unread number on that icon. Every change is stored at once.
#include "options_widget/OptionsPage.h"

class MCheckBox;
class MCheckBoxesGroup;
class MGroupBox;

namespace options_dialog_impl {

// The controls are Qt children of the page or its groups and are deleted with them, so the raw
// pointers own nothing.
class GeneralOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit GeneralOptionsPage(OptionsWidget* optionsWidget);
  ~GeneralOptionsPage() override;

  // Keeps the two dependent check boxes enabled or disabled to match the boxes they depend on.
  void adjustControls() override;
  void load() override;
  void save() override;

  // The accessors hand out borrowed pointers that are valid while the page lives.
  MCheckBox* closeToTrayCheckBox() const { return m_closeToTrayCheckBox; }
  MCheckBox* minimizeToTrayCheckBox() const { return m_minimizeToTrayCheckBox; }
  MCheckBox* showUnreadCountCheckBox() const { return m_showUnreadCountCheckBox; }
  MCheckBox* blinkUnreadCountCheckBox() const { return m_blinkUnreadCountCheckBox; }
  MCheckBox* startWithSystemCheckBox() const { return m_startWithSystemCheckBox; }
  MCheckBox* minimizeAtStartCheckBox() const { return m_minimizeAtStartCheckBox; }
  MCheckBox* statusBarCheckBox() const { return m_statusBarCheckBox; }
  MCheckBox* singleRadioButton() const { return m_singleRadioButton; }
  MCheckBox* splitRadioButton() const { return m_splitRadioButton; }
  MGroupBox* closeMinimizeGroup() const { return m_closeMinimizeGroup; }
  MGroupBox* trayIconGroup() const { return m_trayIconGroup; }
  MGroupBox* startupGroup() const { return m_startupGroup; }

 private:
  void createControls();
  void layoutControls();
  void connectControls();

  // Null only until the constructor has run createControls().
  MCheckBox* m_closeToTrayCheckBox = nullptr;
  MCheckBox* m_minimizeToTrayCheckBox = nullptr;
  MCheckBox* m_showUnreadCountCheckBox = nullptr;
  MCheckBox* m_blinkUnreadCountCheckBox = nullptr;
  MCheckBox* m_startWithSystemCheckBox = nullptr;
  MCheckBox* m_minimizeAtStartCheckBox = nullptr;
  MCheckBox* m_statusBarCheckBox = nullptr;
  MCheckBoxesGroup* m_viewModeGroup = nullptr;
  MCheckBox* m_singleRadioButton = nullptr;
  MCheckBox* m_splitRadioButton = nullptr;
  // The three group boxes are kept as members because layoutControls() hides some of them.
  MGroupBox* m_closeMinimizeGroup = nullptr;
  MGroupBox* m_trayIconGroup = nullptr;
  MGroupBox* m_startupGroup = nullptr;
};

}  // namespace options_dialog_impl
