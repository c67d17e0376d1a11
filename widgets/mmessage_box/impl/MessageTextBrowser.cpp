/*
 * Ties the browser's size hint to its wrapped text: a resize or show sets the document's text
 * width, the document's height follows, and updateGeometry() makes the surrounding layout ask for
 * the hint again.
 */
#include "widgets/mmessage_box/impl/MessageTextBrowser.h"

namespace mmessage_box_impl {

MessageTextBrowser::MessageTextBrowser(QWidget* parent) : QTextBrowser(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setOpenExternalLinks(true);
}

MessageTextBrowser::~MessageTextBrowser() = default;

QSize MessageTextBrowser::sizeHint() const {
  if (toPlainText().isEmpty()) return QSize(0, 0);
  return QSize(QAbstractScrollArea::sizeHint().width(), int(document()->size().height()));
}

// The minimum equals the wanted size, because without scroll bars a lower height would cut the
// text off.
QSize MessageTextBrowser::minimumSizeHint() const { return sizeHint(); }

void MessageTextBrowser::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  wrapToWidth();
}

void MessageTextBrowser::showEvent(QShowEvent* event) {
  QTextBrowser::showEvent(event);
  wrapToWidth();
}

void MessageTextBrowser::wrapToWidth() {
  // The frame takes its width on both sides, so the text gets what is left between them.
  document()->setTextWidth(width() - 2 * frameWidth());
  updateGeometry();
}

}  // namespace mmessage_box_impl
