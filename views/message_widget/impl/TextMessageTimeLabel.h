#pragma once
// When a message was written: collapsed, its time of day and a pencil for an edited message; a
// click expands it into the creation date and time and, when edited, the last edit's. The tool
// tip always holds both. Follows edits through the engine's events. The expanded form's labels
// exist once it has been shown, the pencil once the message has been seen edited (null before).
//
// The collapsed time and the pencil are painted by the label itself, as a text label and an icon
// widget in their places would paint them: a history shows one of these under every message, and
// each child widget costs its showing.
#include "view_util/ClickableWidgetBase.h"
#include <memory>

#include "views/text_message_widget/PaintedLabelText.h"
#include "views/text_message_widget/PaintedSvgIcon.h"

class EngineEvent;
class MLabel;
class QHBoxLayout;
class QVBoxLayout;
class TextMessage;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class TextMessageTimeLabel : public ClickableWidgetBase, public PaintedLabelTexts {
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
  // The collapsed form's time of day, shown while collapsed.
  QString timeText() const { return m_time.text(); }
  bool isTimeTextShown() const { return !m_expanded; }
  int timeTextContrastLevel() const { return m_timeContrastLevel; }
  // Where the time is painted; empty before the first layout.
  QRect timeTextGeometry() const { return m_time.place(); }
  QList<const PaintedLabelText*> paintedTexts() const override;
  // Where and how the pencil is painted; null until the message is seen edited.
  const PaintedSvgIcon* editedIcon() const { return m_editedIcon.get(); }
  MLabel* createdLabel() const { return m_createdLabel; }
  MLabel* editedLabel() const { return m_editedLabel; }

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QHBoxLayout* makeRow(QWidget* parent);
  void makeColumn();
  void makeEditedIcon();
  void makeExpandedLabels();
  void setTimeTextContrastLevel(int level);

  TextMessageWidgetNeeds* m_needs;
  PaintedLabelText m_time;
  int m_timeContrastLevel = 2;
  std::unique_ptr<PaintedSvgIcon> m_editedIcon;
  MLabel* m_createdLabel = nullptr;
  MLabel* m_editedLabel = nullptr;
  QVBoxLayout* m_column = nullptr;
  QHBoxLayout* m_row = nullptr;
  bool m_expanded = false;
};

}  // namespace text_message_widget_impl
