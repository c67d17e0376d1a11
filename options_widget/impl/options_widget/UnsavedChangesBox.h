#pragma once
// Asks what to do with unsaved changes before the user leaves a page or closes the window: lists
// every page with unsaved changes and offers Save and Don't Save. Dismissing it answers nothing,
// which keeps the window as it is. It goes after use.
#include "widgets/mmenu/MMenu.h"

namespace options_widget_impl {

class OptionsWidgetImpl;

class UnsavedChangesBox : public MMenu {
  Q_OBJECT

 public:
  explicit UnsavedChangesBox(OptionsWidgetImpl* optionsWidget);
  ~UnsavedChangesBox() override;

  QString createText() const;
  QAction* saveAction() const { return m_saveAction; }
  QAction* dontSaveAction() const { return m_dontSaveAction; }

 signals:
  void done(bool isSaveRequested);

 private:
  OptionsWidgetImpl* m_optionsWidget;
  QAction* m_saveAction;
  QAction* m_dontSaveAction;
};

}  // namespace options_widget_impl
