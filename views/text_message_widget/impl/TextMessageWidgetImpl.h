#pragma once
// The message widget: the creator's name above, the picture beside and the bubble, laid out for
// own and other messages and, below 300 dip, in a compact form. The name exists only where it is
// shown, the picture where it is shown or keeps its column (later messages of the same author and
// day in a group room); the layout takes them as null otherwise. The widget paints the name
// itself, in the place a text label of it would take.
#include <QLayout>
#include <QMargins>
#include <QSize>
#include <QWidgetItemV2>

#include <memory>

#include "views/text_message_widget/PaintedLabelText.h"
#include "views/text_message_widget/TextMessageWidget.h"

class EngineEvent;

namespace text_message_widget_impl {

class TextMessageBubble;
class TextMessageUserPictureWidget;

class TextMessageWidgetImpl : public TextMessageWidget, public PaintedLabelTexts {
 public:
  TextMessageWidgetImpl(TextMessageWidgetNeeds* needs, QWidget* parent);
  ~TextMessageWidgetImpl() override;

  qint64 textMessageId() const override;
  void onSingleClick(const QPoint& pos) override;
  void onDoubleClick(const QPoint& pos) override;
  void onTripleClick(const QPoint& pos) override;
  int textPositionAt(const QPoint& pos, Qt::HitTestAccuracy accuracy) const override;
  QPoint coordForTextPos(int textPosition) const override;
  QRect textRect(int position, int length) const override;
  QRect attachmentRect(qint64 attachmentId) const override;
  QWidget* attachmentWidget(qint64 attachmentId) const override;

  bool hasText() const;
  int textLength() const;
  QString text() const;
  bool isTextSelectable() const;
  void select(int position, int length);
  void getSelection(int* position, int* length, bool* whole) const;

  void updateContent();
  bool isCreatorDetailsToBeShown() const;

  TextMessageWidgetNeeds* needs() const { return m_needs; }
  TextMessageBubble* bubble() const { return m_bubble; }
  // Null where no name was ever shown.
  const PaintedLabelText* creatorName() const { return m_creatorName.get(); }
  QList<const PaintedLabelText*> paintedTexts() const override;
  TextMessageUserPictureWidget* userPicture() const { return m_userPicture; }

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct CreatorDetails {
    bool isMine = false;
    bool labelShown = false;
    bool pictureShown = false;
    // The picture's column is kept, the picture shown or not.
    bool pictureColumnKept = false;
    bool isStored = false;
    // As the null message has it when the message is not stored.
    qint64 creatorUserId = 0;
  };

  CreatorDetails creatorDetails() const;
  void makeCreatorParts(const CreatorDetails& details);
  void applyCreatorDetails(const CreatorDetails& details);
  void updateCreatorName();
  void onEngineEvent(const EngineEvent& event);

  TextMessageWidgetNeeds* m_needs;
  std::unique_ptr<PaintedLabelText> m_creatorName;
  qint64 m_creatorUserId = -1;
  TextMessageUserPictureWidget* m_userPicture = nullptr;
  TextMessageBubble* m_bubble = nullptr;
};

class TextMessageWidgetImplLayout : public QLayout {
 public:
  struct LayoutParams {
    QMargins widget;
    QMargins picture;
    QMargins label;
    QMargins bubble;
    bool compact = false;
    bool labelShown = false;
    bool pictureShown = false;
    // The picture's own size in the form of the width.
    QSize pictureSize;
  };

  // The picture and the name may be null.
  TextMessageWidgetImplLayout(QWidget* widget, QWidget* picture, PaintedLabelText* name, QWidget* bubble,
                              bool isMine);
  ~TextMessageWidgetImplLayout() override;

  void addItem(QLayoutItem* item) override;
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int indexOf(const QWidget* widget) const override;
  int indexOf(const QLayoutItem* item) const override;
  int count() const override;
  bool isEmpty() const override { return false; }
  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  int minimumHeightForWidth(int width) const override { return heightForWidth(width); }

  LayoutParams getLayoutParamsForWidth(int width) const;
  int compactMaxWidth() const;

 private:
  QSize pictureCell(const LayoutParams& params) const;
  QSize labelCell(const LayoutParams& params) const;
  static bool isShown(const QLayoutItem* item) { return item && !item->isEmpty(); }

  // Whether the bubble's size hint is narrower than that width.
  bool isBubbleNarrowerThan(int width) const;

  QWidgetItemV2* m_picture;
  PaintedLabelTextItem* m_label;
  QWidgetItemV2* m_bubble;
  bool m_isMine;
};

}  // namespace text_message_widget_impl
