#pragma once
// The orange badge under a message that counts the unread replies in its discussion and jumps to
// the newest of them when clicked; hidden while there is nothing unread.
#include <QImage>

#include "view_util/ClickableWidgetBase.h"

class ModelEvent;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class UnreadCommentsIndicatorButton : public ClickableWidgetBase {
 public:
  UnreadCommentsIndicatorButton(TextMessageWidgetNeeds* needs, QWidget* parent);
  ~UnreadCommentsIndicatorButton() override;

  qint64 count() const { return m_count; }
  const QImage& cachedImage() const { return m_cachedImage; }
  void updateCachedImageForHeight(int height) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void onClicked();
  void onModelEvent(const ModelEvent& event);
  static QSize logicalSizeOf(const QImage& image);

  TextMessageWidgetNeeds* m_needs;
  qint64 m_count = 0;
  // Filled by size queries and painting: a cache of the rendered badge.
  mutable QImage m_cachedImage;
};

}  // namespace text_message_widget_impl
