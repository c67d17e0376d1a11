/*
 * Declares one static function per menu or settings label, each returning a QString by value; the
 * deleted constructor keeps the class from being instantiated, so callers write Msg::undo() and
 * the like.
 */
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
  static QString undo();
  static QString redo();
  static QString cut();
  static QString copy();
  static QString paste();
  static QString selectAll();
  static QString addWordToUserDictionary();
  static QString ignoreAll();
};

}  // namespace text_message_editor_gui_impl
