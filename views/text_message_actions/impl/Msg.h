#pragma once
// The texts of the text message actions in the display language.
#include <QString>

namespace text_message_actions_impl {

class Msg {
 public:
  Msg() = delete;

  static const QString& reply();
  static const QString& discussion();
  // %1: the target type's name.
  static const QString& turnInto();
  static const QString& editTextMessage();
  static const QString& attachFile();
  static const QString& attachFileCaption();
  static const QString& attachImageFromClipboard();
  static const QString& attachFilesFromClipboard();
  static const QString& attachTextFromClipboardAsFile();
  static const QString& attachSnip();
  static const QString& deleteWord();
  // %1: the word "Delete", %2: the type's name.
  static const QString& deleteWordAndTypeName();
  static const QString& copyMessageLink();
  // %1: the target type's name.
  static const QString& convertConfirmationTitle();
  // %1 and %3: the current type's name, %2: the target's.
  static const QString& convertConfirmationQuestion();
  // %1: the type's name.
  static const QString& willBePermanentlyDeleted();
  static const QString& attachedFilesWillBeDeleted();
  // %1: the type's name.
  static const QString& deleteConfirmationTitle();
  static const QString& deleteDiscussionConfirmationTitle();
  static const QString& deleteDiscussionConfirmationQuestion();
  static const QString& filesToAttach();
  static const QString& send();
};

}  // namespace text_message_actions_impl
