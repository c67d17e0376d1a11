#pragma once
// Two clickable parts of a bubble: the quote of the message this one replies to, which shows that
// message in its room, and the discussion link at the foot of a top-level message with comments,
// which opens the discussion at its newest comment.
#include "view_util/ClickableWidgetBase.h"

class EngineEvent;
class MLabel;
class MPalette;
class OverlappingUserPicturesWidget;
class SvgIconWidget;
class TextMessageWidgetNeeds;
class ViewContext;

namespace text_message_widget_impl {

class ClickableTextMessageQuoteWidget : public ClickableWidgetBase {
  Q_OBJECT

 public:
  ClickableTextMessageQuoteWidget(ViewContext* viewContext, qint64 textMessageId, QWidget* parent);

  qint64 textMessageId() const { return m_textMessageId; }

 private slots:
  void onClicked();

 private:
  ViewContext* m_viewContext;
  qint64 m_textMessageId;
};

class OpenDiscussionWidget : public ClickableWidgetBase {
  Q_OBJECT

 public:
  OpenDiscussionWidget(TextMessageWidgetNeeds* needs, QWidget* parent);

  QSize minimumSizeHint() const override;
  MLabel* label() const { return m_label; }
  SvgIconWidget* arrow() const { return m_arrow; }
  OverlappingUserPicturesWidget* pictures() const { return m_pictures; }
  QWidget* unreadCommentsButton() const { return m_unreadCommentsButton; }
  MPalette* ownPalette() const { return m_palette; }

  // The count followed by " comment" or " comments" in the display language.
  static QString commentsText(int count);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private slots:
  void onEngineEvent(const EngineEvent& event);
  void onClicked();
  void adjustPalette();
  void adjustColors();

 private:
  void layoutControls();
  void refresh();

  TextMessageWidgetNeeds* m_needs;
  QWidget* m_unreadCommentsButton = nullptr;
  SvgIconWidget* m_arrow;
  MLabel* m_label;
  OverlappingUserPicturesWidget* m_pictures;
  MPalette* m_palette;
};

}  // namespace text_message_widget_impl
