#pragma once
// The "Message Editor" page: how the Enter key behaves in the message editor. Every change is
// stored at once. The page needs the Enter key behaviour chooser of the message editor; a build
// without that chooser has no page.
#include "options_widget/OptionsPage.h"

class EnterKeyBehaviorWidget;

namespace options_dialog_impl {

#ifdef QUELDA_HAS_ENTER_KEY_BEHAVIOR_WIDGET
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
#endif

// The page's factory, or null in a build without the chooser.
using TextMessageEditorOptionsPageFactory = OptionsPage* (*)(OptionsWidget*);
TextMessageEditorOptionsPageFactory createTextMessageEditorOptionsPage();

}  // namespace options_dialog_impl
