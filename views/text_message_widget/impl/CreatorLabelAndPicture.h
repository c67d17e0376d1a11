#pragma once
// The author's name above a message and the author's picture beside it.
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "widgets/mlabel/MLabel.h"

class EngineEvent;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

// Follows renames of the author.
class TextMessageCreatorLabel : public MLabel {
  Q_OBJECT

 public:
  TextMessageCreatorLabel(TextMessageWidgetNeeds* needs, QWidget* parent);

  void updateText();

 private slots:
  void onEngineEvent(const EngineEvent& event);

 private:
  TextMessageWidgetNeeds* m_needs;
  qint64 m_userId = -1;
};

// A left click opens the author's menu pane in the message's room, a right click the author's
// context menu there.
class TextMessageUserPictureWidget : public StaticUserPictureWidget {
  Q_OBJECT

 public:
  TextMessageUserPictureWidget(TextMessageWidgetNeeds* needs, qint64 userId, QWidget* parent);

 private:
  TextMessageWidgetNeeds* m_needs;
};

}  // namespace text_message_widget_impl
