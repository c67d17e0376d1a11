#pragma once
// The eleven actions of a text message's action set. Each is made from the message's snapshot,
// becomes a child of the snapshot's parent, is gated by its own permission watcher with my user as
// requester (the copy-link action has none) and does its job in onTriggered().
#include "model_types/TextMessageType.h"
#include "protocol/SetTextMessageTypeRequest.h"
#include "view_util/InteractiveAction.h"
#include "views/text_message_actions/impl/TextMessageActionContext.h"

namespace text_message_actions_impl {

// Starts a reply in the editor of the message's room.
class ReplyToTextMessageAction : public InteractiveAction {
 public:
  explicit ReplyToTextMessageAction(const TextMessageActionContext& context);
  void onTriggered() override;

 private:
  TextMessageActionContext m_context;
};

// Opens the message's discussion, scrolled to its newest reply.
class OpenDiscussionAction : public InteractiveAction {
 public:
  explicit OpenDiscussionAction(const TextMessageActionContext& context);
  void onTriggered() override;

 private:
  TextMessageActionContext m_context;
};

// Shows the message in its room with editing requested.
class EditTextMessageTextAction : public InteractiveAction {
 public:
  explicit EditTextMessageTextAction(const TextMessageActionContext& context);
  void onTriggered() override;

 private:
  TextMessageActionContext m_context;
};

// Puts "quelda:///message/<id>" on the clipboard; always enabled and shown.
class CopyTextMessageLinkAction : public InteractiveAction {
 public:
  explicit CopyTextMessageLinkAction(const TextMessageActionContext& context);
  void onTriggered() override;

 private:
  qint64 m_textMessageId;
};

// Gives the message another type; from an issue or a meeting only after a confirmation, since
// what belongs to the old type is lost.
class ChangeTextMessageTypeAction : public InteractiveAction {
 public:
  ChangeTextMessageTypeAction(const TextMessageType& target, const TextMessageActionContext& context);
  void onTriggered() override;
  // A fresh request id on every call.
  SetTextMessageTypeRequest createRequest() const;

 private:
  TextMessageType m_target;
  TextMessageActionContext m_context;
};

// Deletes the message for all users after one confirmation, or two when it heads a discussion.
class DeleteTextMessageAction : public InteractiveAction {
 public:
  explicit DeleteTextMessageAction(const TextMessageActionContext& context);
  void onTriggered() override;

 private:
  TextMessageActionContext m_context;
};

// One file from disk, chosen in the folder of the last attach.
class AttachFileAction : public InteractiveAction {
 public:
  explicit AttachFileAction(const TextMessageActionContext& context);
  void onTriggered() override;

 private:
  TextMessageActionContext m_context;
};

// What the clipboard holds (an image, local files or text), through the preview window. Its text,
// icon and state follow the clipboard.
class AttachFilesFromClipboardAction : public InteractiveAction {
 public:
  explicit AttachFilesFromClipboardAction(const TextMessageActionContext& context);
  static QList<QString> clipboardLocalFiles();
  void refresh() override;
  void onTriggered() override;

 private:
  TextMessageActionContext m_context;
};

// A snip of the screen, through the preview window; only where snipping is available.
class AttachScreenAreaAction : public InteractiveAction {
 public:
  explicit AttachScreenAreaAction(const TextMessageActionContext& context);
  bool isPermissionGranted() const override;
  void onTriggered() override;

 private:
  TextMessageActionContext m_context;
};

}  // namespace text_message_actions_impl
