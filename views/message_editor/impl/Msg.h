#pragma once
// Texts of the message editor in the display language.
#include <QString>

namespace text_message_editor_gui_impl {

class Msg {
 public:
  Msg() = delete;

  static QString sendByEnter();
  static QString newLineByEnter();
  static QString newLineByCtrlEnter();
  static QString newLineByShiftEnter();
  static QString sendByCtrlEnter();
  static QString sendByShiftEnter();
};

}  // namespace text_message_editor_gui_impl
