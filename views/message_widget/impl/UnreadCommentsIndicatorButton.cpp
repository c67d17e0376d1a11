/*
 * Draws a count of unread comments as an image and keeps that image until the count or the size
 * changes. A model event updates the count and drops the image; the next size query or paint
 * renders it again. The image is rendered in device pixels and measured in logical ones, so the
 * badge stays sharp on scaled screens.
 */
#include "views/message_widget/impl/UnreadCommentsIndicatorButton.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

#include <cmath>

#include "look/DpiInfo.h"
#include "look/HslFilter.h"
#include "look/TagDrawer.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "view_util/ViewContext.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"

namespace text_message_widget_impl {

UnreadCommentsIndicatorButton::UnreadCommentsIndicatorButton(TextMessageWidgetNeeds* needs, QWidget* parent)
    : ClickableWidgetBase(parent), m_needs(needs), m_count(Util::unreadCommentsCount(needs)) {
  setVisible(m_count > 0);
  connect(this, &ClickableWidgetBase::clicked, this, &UnreadCommentsIndicatorButton::onClicked);
  connect(Util::model(needs), &Model::modelEvent, this, &UnreadCommentsIndicatorButton::onModelEvent);
}

UnreadCommentsIndicatorButton::~UnreadCommentsIndicatorButton() = default;

void UnreadCommentsIndicatorButton::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::UnreadTextMessagesSummaryChanged) return;
  const qint64 count = Util::unreadCommentsCount(m_needs);
  if (count == m_count) return;
  m_count = count;
  // sizeHint() answers from the cached image while there is one, so it must go before the layout
  // asks again; 9 becoming 10 may need a wider badge.
  m_cachedImage = QImage();
  update();
  updateGeometry();
  setVisible(m_count > 0);
}

void UnreadCommentsIndicatorButton::onClicked() {
  const QList<qint64> ids = Util::unreadCommentIds(m_needs);
  // last() must not be called on an empty list, and the ids are fetched anew at the click, apart
  // from m_count.
  if (!ids.isEmpty()) m_needs->viewContext()->showTextMessageInRoom(ids.last());
}

void UnreadCommentsIndicatorButton::updateCachedImageForHeight(int height) const {
  const qreal ratio = devicePixelRatioF();
  TagDrawer drawer;
  drawer.setText(QString::number(m_count));
  drawer.setFont(font());
  // Height in device pixels: 16 at a ratio of 1.5 renders 24, which logicalSizeOf() turns back
  // into 16.
  drawer.setHeight(int(std::round(height * ratio)));
  drawer.setStrokeSize(0);
  drawer.setShadowSize(0);
  // This QColor constructor ignores the alpha bits, so the colour is opaque.
  drawer.bgColor = QColor(0xEB6D00u);
  m_cachedImage = drawer.toImage();
  m_cachedImage.setDevicePixelRatio(ratio);
}

QSize UnreadCommentsIndicatorButton::logicalSizeOf(const QImage& image) {
  const qreal ratio = image.devicePixelRatio();
  return QSize(int(std::round(image.width() / ratio)), int(std::round(image.height() / ratio)));
}

QSize UnreadCommentsIndicatorButton::sizeHint() const {
  const QSize fallback = DpiInfo(this).dipToLogical(QSize(16, 16));
  if (m_cachedImage.isNull()) updateCachedImageForHeight(fallback.height());
  return m_cachedImage.isNull() ? fallback : logicalSizeOf(m_cachedImage);
}

void UnreadCommentsIndicatorButton::resizeEvent(QResizeEvent* event) {
  ClickableWidgetBase::resizeEvent(event);
  // A size equal to the cached one keeps the image, which spares a rendering after the layout
  // grants the hint.
  if (!m_cachedImage.isNull() && logicalSizeOf(m_cachedImage) != event->size()) {
    m_cachedImage = QImage();
    update();
  }
}

void UnreadCommentsIndicatorButton::paintEvent(QPaintEvent*) {
  if (m_cachedImage.isNull() || logicalSizeOf(m_cachedImage).height() != height())
    updateCachedImageForHeight(height());
  // The filters work on a copy, so the cached badge keeps its plain colours. Hovering lightens
  // once, and pressing under the mouse twice.
  QImage image = m_cachedImage;
  const HslFilter lighter(0, 0, 15);
  if (isUnderMouse()) lighter.apply(&image);
  if (isPressed()) lighter.apply(&image);
  image.setDevicePixelRatio(m_cachedImage.devicePixelRatio());
  const QRect target = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter,
                                           logicalSizeOf(image), rect());
  QPainter painter(this);
  painter.drawImage(target.topLeft(), image);
}

}  // namespace text_message_widget_impl
