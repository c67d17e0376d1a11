#pragma once
// The "Message Editor" page: how the Enter key behaves in the message editor. Every change is
// stored at once.
#include "options_widget/OptionsPage.h"

class EnterKeyBehaviorWidget;

namespace options_dialog_impl {

class TextMessageEditorOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit TextMessageEditorOptionsPage(OptionsWidget* optionsWidget);
  ~TextMessageEditorOptionsPage() override;

  void load() override;
  void save() override;

  EnterKeyBehaviorWidget* enterKeyBehaviorWidget() const { return m_enterKeyBehaviorWidget; }

 private:
  void layoutControls();
  void connectControls();

  EnterKeyBehaviorWidget* m_enterKeyBehaviorWidget;
};

// The page's factory, or null in a build without the chooser.
using TextMessageEditorOptionsPageFactory = OptionsPage* (*)(OptionsWidget*);
TextMessageEditorOptionsPageFactory createTextMessageEditorOptionsPage();

}  // namespace options_dialog_impl
