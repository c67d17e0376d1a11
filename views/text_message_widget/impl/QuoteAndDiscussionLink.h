#pragma once
// Two clickable parts of a bubble: the quote of the message this one replies to, which shows that
// message in its room, and the discussion link at the foot of a top-level message with comments,
// which opens the discussion at its newest comment.
#include "view_util/ClickableWidgetBase.h"
#include "views/text_message_widget/PaintedLabelText.h"
#include "views/text_message_widget/PaintedSvgIcon.h"

class EngineEvent;
class ModelEvent;
class MPalette;
class OverlappingUserPicturesWidget;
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

// The count of comments and the arrow are painted by the link itself, as a text label and an icon
// widget in their places would paint them, and the unread-comments badge is made once a comment is
// unread: a history shows a link under every message that has comments.
class OpenDiscussionWidget : public ClickableWidgetBase, public PaintedLabelTexts {
  Q_OBJECT

 public:
  OpenDiscussionWidget(TextMessageWidgetNeeds* needs, QWidget* parent);
  ~OpenDiscussionWidget() override;

  QSize minimumSizeHint() const override;
  QString labelText() const { return m_label.text(); }
  int labelContrastLevel() const { return m_labelContrastLevel; }
  // Where the count is painted; empty before the first layout.
  QRect labelGeometry() const { return m_label.place(); }
  const PaintedSvgIcon& arrow() const { return m_arrow; }
  QList<const PaintedLabelText*> paintedTexts() const override { return {&m_label}; }
  OverlappingUserPicturesWidget* pictures() const { return m_pictures; }
  // Null while no comment has been unread.
  QWidget* unreadCommentsButton() const { return m_unreadCommentsButton; }
  MPalette* ownPalette() const { return m_palette; }

  // The count followed by " comment" or " comments" in the display language.
  static QString commentsText(int count);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private slots:
  void onEngineEvent(const EngineEvent& event);
  void onModelEvent(const ModelEvent& event);
  void onClicked();
  void adjustPalette();
  void adjustColors();

 private:
  void layoutControls();
  void refresh();
  bool makeUnreadCommentsButton();

  TextMessageWidgetNeeds* m_needs;
  QWidget* m_unreadCommentsButton = nullptr;
  PaintedSvgIcon m_arrow;
  PaintedLabelText m_label;
  int m_labelContrastLevel = 0;
  OverlappingUserPicturesWidget* m_pictures;
  MPalette* m_palette;
};

}  // namespace text_message_widget_impl
