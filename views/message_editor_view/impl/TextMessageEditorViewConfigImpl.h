#pragma once
// The editor's settings for one room or discussion: the Enter key and the fonts from the
// application-wide settings, the send-files permission of the room. Every answer is read at the
// moment it is asked, so nothing goes stale between a change and updated().
#include "config/ConfigUpdatedEvent.h"
#include "views/message_editor/TextMessageEditorViewConfig.h"

class ViewContext;

namespace text_message_editor_view_impl {

class TextMessageEditorViewConfigImpl : public TextMessageEditorViewConfig {
  Q_OBJECT

 public:
  TextMessageEditorViewConfigImpl(qint64 roomId, qint64 parentTextMessageId, ViewContext* viewContext,
                                  QObject* parent);

  EnterKeyBehavior enterKeyBehavior() const override;
  QFont font(const QPaintDevice* device) const override;
  QFont monospacedFont(const QPaintDevice* device) const override;
  Qt::LayoutDirection layoutDirection() const override;
  void setLayoutDirection(Qt::LayoutDirection direction) override;
  bool isSymbolicEmoticonsReplaceEnabled() const override;
  bool isSendFilesAllowed() const override;
  bool isMMenuContextMenuEnabled() const override;

 private slots:
  void onConfigUpdated(const ConfigUpdatedEvent& event);

 private:
  qint64 m_roomId;
  qint64 m_parentTextMessageId;
  ViewContext* m_viewContext;
};

}  // namespace text_message_editor_view_impl
