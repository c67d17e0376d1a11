#pragma once
// When a message was written: collapsed, its time of day and a pencil for an edited message; a
// click expands it into the creation date and time and, when edited, the last edit's. The tool
// tip always holds both. Follows edits through the engine's events. The expanded form's labels
// exist once it has been shown, the pencil once the message has been seen edited (null before).
#include "view_util/ClickableWidgetBase.h"

class EngineEvent;
class MLabel;
class QHBoxLayout;
class QVBoxLayout;
class SvgIconWidget;
class TextMessage;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class TextMessageTimeLabel : public ClickableWidgetBase {
 public:
  TextMessageTimeLabel(TextMessageWidgetNeeds* needs, QWidget* parent);
  ~TextMessageTimeLabel() override;

  void refresh(const TextMessage& textMessage);
  void adjustEditedIcon();
  void layoutControls();
  void onEngineEvent(const EngineEvent& event);
  void onUnderMouseChanged(bool isUnderMouse);
  void onClicked();

  bool isExpanded() const { return m_expanded; }
  MLabel* timeLabel() const { return m_timeLabel; }
  SvgIconWidget* editedIcon() const { return m_editedIcon; }
  MLabel* createdLabel() const { return m_createdLabel; }
  MLabel* editedLabel() const { return m_editedLabel; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QHBoxLayout* makeRow(QWidget* parent);
  void makeColumn();
  void makeEditedIcon();
  void makeExpandedLabels();

  TextMessageWidgetNeeds* m_needs;
  MLabel* m_timeLabel;
  SvgIconWidget* m_editedIcon = nullptr;
  MLabel* m_createdLabel = nullptr;
  MLabel* m_editedLabel = nullptr;
  QVBoxLayout* m_column = nullptr;
  QHBoxLayout* m_row = nullptr;
  bool m_expanded = false;
};

}  // namespace text_message_widget_impl
