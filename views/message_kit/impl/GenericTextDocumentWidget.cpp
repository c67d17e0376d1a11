#include "views/message_kit/GenericTextDocumentWidget.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMetaMethod>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <array>
#include <cmath>
#include <utility>

#include "views/message_kit/TextDocument.h"
#include "core/html_util/MarkupReading.h"

namespace {

// The document's and its layout's signals stay blocked while a measurement changes the text width.
class DocumentSignalsBlocked {
 public:
  explicit DocumentSignalsBlocked(QTextDocument* document)
      : m_documentBlocker(document), m_layoutBlocker(document->documentLayout()) {}

 private:
  QSignalBlocker m_documentBlocker;
  QSignalBlocker m_layoutBlocker;
};

// The anchors of the document whose foreground is the given colour, as [start, end) ranges.
QList<std::pair<int, int>> anchorRangesInColor(const QTextDocument* document, const QColor& color) {
  QList<std::pair<int, int>> ranges;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      if (format.isAnchor() && format.foreground().color() == color) {
        ranges.append({fragment.position(), fragment.position() + fragment.length()});
      }
    }
  }
  return ranges;
}

// The palette a document is drawn in: the widget's with the text in the text colour given. The
// documents of a history's bubbles take the few palettes and colours of their bubbles, and one
// made for each pair spares the copy of a palette on every paint.
QPalette documentPalette(const QPalette& widgetPalette, const QColor& textColor) {
  if (!textColor.isValid()) return widgetPalette;
  struct Entry {
    QPalette widgetPalette;
    QColor textColor;
    QPalette palette;
  };
  static QList<Entry> made;
  // Palettes equal in their brushes may be in different colour groups (a disabled widget's).
  for (const Entry& entry : made) {
    if (entry.textColor != textColor || entry.widgetPalette != widgetPalette) continue;
    QPalette palette = entry.palette;
    palette.setCurrentColorGroup(widgetPalette.currentColorGroup());
    return palette;
  }
  QPalette palette = widgetPalette;
  palette.setBrush(QPalette::All, QPalette::Text, QBrush(textColor));
  // Old themes and colours give way.
  if (made.size() >= 16) made.removeFirst();
  made.append(Entry{widgetPalette, textColor, palette});
  return palette;
}

}  // namespace

namespace text_message_view_kit {

namespace {

// The widget's connections to each document it shows and to its layout. They are made by method
// index: a connection to a member function pointer allocates a slot object besides the
// connection, one by QMetaMethod builds both signatures as strings to compare them, and these are
// made again for every document (the history shows thousands). The pairs are checked once here.
struct Wire {
  QMetaMethod signal;
  QMetaMethod slot;
};

QMetaMethod widgetSlot(const char* signature) {
  const QMetaObject& meta = GenericTextDocumentWidget::staticMetaObject;
  const QMetaMethod slot = meta.method(meta.indexOfSlot(signature));
  Q_ASSERT(slot.isValid());
  return slot;
}

template <size_t N>
std::array<Wire, N> checked(std::array<Wire, N> wires) {
  for ([[maybe_unused]] const Wire& wire : wires) Q_ASSERT(QMetaObject::checkConnectArgs(wire.signal, wire.slot));
  return wires;
}

const std::array<Wire, 4>& documentWires() {
  static const std::array<Wire, 4> wires = checked<4>({{
      {QMetaMethod::fromSignal(&QTextDocument::contentsChanged), widgetSlot("onDocumentContentChanged()")},
      {QMetaMethod::fromSignal(&QObject::destroyed), widgetSlot("createDefDoc()")},
      {QMetaMethod::fromSignal(&QTextDocument::documentLayoutChanged), widgetSlot("connectDocumentLayout()")},
      {QMetaMethod::fromSignal(&QTextDocument::contentsChange), widgetSlot("forgetMeasurements()")},
  }});
  return wires;
}

// The wire of documentWires() that tells the widget its document is gone.
constexpr size_t kDocumentDestroyedWire = 1;

const std::array<Wire, 3>& layoutWires() {
  static const std::array<Wire, 3> wires = checked<3>({{
      {QMetaMethod::fromSignal(&QAbstractTextDocumentLayout::updateBlock), widgetSlot("onBlockUpdate(QTextBlock)")},
      {QMetaMethod::fromSignal(&QAbstractTextDocumentLayout::update), widgetSlot("updateLayoutRect(QRectF)")},
      // Any layout but the widget's own measurements (which block these signals) may change sizes.
      {QMetaMethod::fromSignal(&QAbstractTextDocumentLayout::documentSizeChanged), widgetSlot("forgetMeasurements()")},
  }});
  return wires;
}

template <size_t N>
void connectUnique(const QObject* sender, const std::array<Wire, N>& wires, const QObject* receiver) {
  for (const Wire& wire : wires) {
    QMetaObject::connect(sender, wire.signal.methodIndex(), receiver, wire.slot.methodIndex(), Qt::UniqueConnection);
  }
}

}  // namespace

GenericTextDocumentWidget::GenericTextDocumentWidget(QWidget* parent)
    : QWidget(parent), m_linksColor(QApplication::palette().color(QPalette::Link)) {
  setDocument(new TextDocument(this));
}

GenericTextDocumentWidget::GenericTextDocumentWidget(WithoutFirstDocument, QWidget* parent)
    : QWidget(parent), m_linksColor(QApplication::palette().color(QPalette::Link)) {}

GenericTextDocumentWidget::~GenericTextDocumentWidget() { tryDeleteDoc(); }

void GenericTextDocumentWidget::setDocument(QTextDocument* document) {
  if (document != nullptr && document == m_document) return;
  tryDeleteDoc();
  if (document == nullptr) document = new TextDocument(this);
  m_document = document;
  document->setLayoutEnabled(false);
  document->documentLayout()->setPaintDevice(this);
  // A builder for this widget set its font already: set again, the font is resolved once more
  // into every format of the document.
  if (!document->defaultFont().isCopyOf(font())) document->setDefaultFont(font());
  if (testAttribute(Qt::WA_Resized))
    document->setTextWidth(getDocumentTextWidth());
  else if (m_firstLayoutDeferred)
    // Qt lays out no document whose page size is null, and keeps it unlaid through changes.
    document->setPageSize(QSizeF(0, 0));
  updateTextBlockLayoutsCacheOption();
  prepareDocument();
  document->setLayoutEnabled(true);
  connectDocumentLayout();
  connectUnique(document, documentWires(), this);
  // The selection's cursor is made when something is first selected: most documents shown never
  // are, and every cursor on a document is one more object that each of its edits moves.
  m_textCursor = QTextCursor();
  m_extraSelections.clear();
  forgetMeasurements();
  updateGeometry();
  update();
  emit documentChanged();
}

QTextDocument* GenericTextDocumentWidget::document() const {
  if (isLayoutDeferred()) {
    // Unwrapped as setDocument() lays a document out, before anything listens to its layout.
    DocumentSignalsBlocked blocked(m_document);
    m_document->setTextWidth(-1);
  }
  return m_document;
}

bool GenericTextDocumentWidget::isLayoutDeferred() const { return m_document && m_document->pageSize().isNull(); }

void GenericTextDocumentWidget::tryDeleteDoc() {
  if (m_document == nullptr) return;
  QTextDocument* document = std::exchange(m_document, nullptr);
  m_textCursor = QTextCursor();
  m_extraSelections.clear();
  if (document->parent() == this) {
    // Deleting the document ends its connections and its layout's. Of their signals only its
    // destroyed() still comes, which must not make a new document: that one wire is cut, which
    // costs far less than going through all of them (every widget of a history ends this way).
    const Wire& destroyedWire = documentWires()[kDocumentDestroyedWire];
    QMetaObject::disconnect(document, destroyedWire.signal.methodIndex(), this, destroyedWire.slot.methodIndex());
    delete document;
    return;
  }
  document->disconnect(this);
  if (QAbstractTextDocumentLayout* layout = document->documentLayout()) layout->disconnect(this);
}

void GenericTextDocumentWidget::createDefDoc() {
  // The shown document is being destroyed by its owner: forget it without touching it.
  m_document = nullptr;
  m_textCursor = QTextCursor();
  m_extraSelections.clear();
  setDocument(nullptr);
}

void GenericTextDocumentWidget::connectDocumentLayout() {
  connectUnique(m_document->documentLayout(), layoutWires(), this);
  forgetMeasurements();
}

void GenericTextDocumentWidget::forgetMeasurements() {
  m_unwrappedSize.reset();
  m_heightsAtTextWidths.clear();
}

void GenericTextDocumentWidget::setText(const QString& text) {
  m_document->setPlainText(text);
  clearSelection();
}

void GenericTextDocumentWidget::setHtml(const QString& html) {
  markup_reading::readHtml(m_document, html);
  clearSelection();
}

void GenericTextDocumentWidget::setMarkdown(const QString& markdown) {
  markup_reading::readMarkdown(m_document, markdown, QTextDocument::MarkdownDialectGitHub);
  clearSelection();
}

void GenericTextDocumentWidget::clear() {
  m_document->clear();
  clearSelection();
}

bool GenericTextDocumentWidget::isEmpty() const { return m_document->isEmpty(); }

int GenericTextDocumentWidget::characterCount() const { return m_document->characterCount() - 1; }

QString GenericTextDocumentWidget::plainText() const { return m_document->toPlainText(); }

void GenericTextDocumentWidget::setTextColor(const QColor& color) {
  if (color == m_textColor) return;
  m_textColor = color;
  update();
}

void GenericTextDocumentWidget::setLinksColor(const QColor& color) {
  if (color == m_linksColor) return;
  QTextCharFormat recoloured;
  recoloured.setForeground(color);
  QTextCursor cursor(m_document);
  for (const auto& [start, end] : anchorRangesInColor(m_document, m_linksColor)) {
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(recoloured);
  }
  m_linksColor = color;
  update();
}

void GenericTextDocumentWidget::setGlyphsCacheEnabled(bool enabled) {
  if (enabled == m_glyphsCacheEnabled) return;
  m_glyphsCacheEnabled = enabled;
  updateTextBlockLayoutsCacheOption();
}

void GenericTextDocumentWidget::updateTextBlockLayoutsCacheOption() {
  // Without a document yet, setDocument() applies the option to the one that comes.
  if (!m_document) return;
  for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
    QTextLayout* layout = block.layout();
    if (layout == nullptr) continue;
    if (layout->lineCount() == 0) {
      // Never laid out (a new document): its first layout starts from nothing anyway, and a layout
      // begun here would only break its text into items for that layout to break again.
      layout->setCacheEnabled(m_glyphsCacheEnabled);
      continue;
    }
    layout->beginLayout();
    layout->setCacheEnabled(m_glyphsCacheEnabled);
    layout->endLayout();
  }
  m_document->markContentsDirty(0, m_document->characterCount());
}

void GenericTextDocumentWidget::onDocumentContentChanged() {
  updateTextBlockLayoutsCacheOption();
  updateGeometry();
  update();
}

void GenericTextDocumentWidget::onBlockUpdate(const QTextBlock& block) {
  updateLayoutRect(m_document->documentLayout()->blockBoundingRect(block));
}

void GenericTextDocumentWidget::updateLayoutRect(const QRectF& rect) {
  forgetMeasurements();
  // The layout asks for the whole document with sides of INT_MAX: moved by the margins in whole
  // pixels, that overflows and wraps to a rectangle that misses the text. So it is moved and
  // clipped to the widget while still in floating point.
  const QRectF inWidget = rect.translated(QPointF(mapFromDoc(QPoint(0, 0)))) & QRectF(this->rect());
  if (inWidget.isEmpty()) return;
  update(inWidget.toAlignedRect());
}

int GenericTextDocumentWidget::posForCoord(const QPoint& point, Qt::HitTestAccuracy accuracy) const {
  return document()->documentLayout()->hitTest(QPointF(mapToDoc(point)), accuracy);
}

QPoint GenericTextDocumentWidget::coordForPos(int position) const {
  QTextDocument* laidOut = document();
  position = qBound(0, position, laidOut->characterCount() - 1);
  QTextCursor cursor(laidOut);
  cursor.setPosition(position);
  const QTextBlock block = cursor.block();
  const QRectF blockRect = laidOut->documentLayout()->blockBoundingRect(block);
  qreal x = blockRect.left();
  qreal y = blockRect.top();
  if (const QTextLayout* layout = block.layout()) {
    const int inBlock = position - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (line.isValid()) {
      // cursorToX already counts from the line's left edge (indents of lists and quotes).
      x += std::floor(line.cursorToX(inBlock));
      y += line.y();
    }
  }
  return mapFromDoc(QPoint(qRound(x), qRound(y)));
}

QString GenericTextDocumentWidget::anchorAtCoord(const QPoint& point) const {
  return document()->documentLayout()->anchorAt(QPointF(mapToDoc(point)));
}

QUrl GenericTextDocumentWidget::imageUrlAtCoord(const QPoint& point) const {
  const int position = posForCoord(point, Qt::ExactHit);
  if (position < 0 || m_document->characterAt(position) != QChar(QChar::ObjectReplacementCharacter)) return QUrl();
  QTextCursor cursor(m_document);
  cursor.setPosition(position + 1);
  const QTextCharFormat format = cursor.charFormat();
  if (!format.isCharFormat() || format.objectType() != QTextFormat::ImageObject ||
      !format.hasProperty(QTextFormat::ImageName)) {
    return QUrl();
  }
  return QUrl(format.stringProperty(QTextFormat::ImageName), QUrl::TolerantMode);
}

bool GenericTextDocumentWidget::hasSelection() const { return m_textCursor.hasSelection(); }

QString GenericTextDocumentWidget::selection() const {
  if (!m_textCursor.hasSelection()) return QString();
  return m_textCursor.selection().toPlainText();
}

void GenericTextDocumentWidget::select(const QPoint& from, const QPoint& to) {
  const int anchor = posForCoord(from, Qt::FuzzyHit);
  const int position = posForCoord(to, Qt::FuzzyHit);
  if (anchor < 0 || position < 0) {
    clearSelection();
    return;
  }
  QTextCursor& cursor = selectionCursor();
  cursor.setPosition(anchor);
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  update();
}

void GenericTextDocumentWidget::select(const QPoint& point, int direction) {
  const int anchor = posForCoord(point, Qt::FuzzyHit);
  if (anchor < 0) {
    clearSelection();
    return;
  }
  QTextCursor& cursor = selectionCursor();
  cursor.setPosition(anchor);
  cursor.movePosition(direction < 0 ? QTextCursor::Start : QTextCursor::End, QTextCursor::KeepAnchor);
  update();
}

void GenericTextDocumentWidget::select(int start, int length) {
  const int textLength = characterCount();
  start = qBound(0, start, textLength);
  const int available = textLength - start;
  if (length < 0 || length > available) length = available;
  if (length == 0) {
    clearSelection();
    return;
  }
  QTextCursor& cursor = selectionCursor();
  cursor.setPosition(start);
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  update();
}

void GenericTextDocumentWidget::selectWordAt(const QPoint& point) {
  const int position = posForCoord(point, Qt::FuzzyHit);
  if (!rect().contains(point) || position < 0) {
    clearSelection();
    return;
  }
  QTextCursor& cursor = selectionCursor();
  cursor.setPosition(position);
  cursor.select(QTextCursor::WordUnderCursor);
  update();
}

void GenericTextDocumentWidget::selectAll() {
  selectionCursor().select(QTextCursor::Document);
  update();
}

void GenericTextDocumentWidget::clearSelection() {
  m_textCursor.movePosition(QTextCursor::Start);
  update();
}

QTextCursor GenericTextDocumentWidget::textCursor() const {
  if (m_textCursor.isNull() && m_document != nullptr) return QTextCursor(m_document);
  return m_textCursor;
}

QTextCursor& GenericTextDocumentWidget::selectionCursor() {
  if (m_textCursor.isNull()) m_textCursor = QTextCursor(m_document);
  return m_textCursor;
}

void GenericTextDocumentWidget::setTextCursor(const QTextCursor& cursor) {
  if (cursor.isNull() || cursor.document() != m_document) return;
  m_textCursor = cursor;
  update();
}

void GenericTextDocumentWidget::setExtraSelections(const QList<GenericTextDocumentWidget::ExtraSelection>& selections) {
  m_extraSelections = selections;
  update();
}

QSize GenericTextDocumentWidget::sizeHint() const {
  const QMargins margins = contentsMargins();
  const QSizeF size = unwrappedSize();
  return QSize(int(std::ceil(size.width())) + margins.left() + margins.right(),
               int(std::ceil(size.height())) + margins.top() + margins.bottom());
}

QSizeF GenericTextDocumentWidget::unwrappedSize() const {
  if (m_unwrappedSize) return *m_unwrappedSize;
  document();
  const qreal oldTextWidth = m_document->textWidth();
  QSizeF size;
  if (qFuzzyCompare(oldTextWidth, -1.0)) {
    size = QSizeF(m_document->idealWidth(), m_document->size().height());
  } else {
    DocumentSignalsBlocked blocked(m_document);
    m_document->setTextWidth(-1);
    size = QSizeF(m_document->idealWidth(), m_document->size().height());
    if (testAttribute(Qt::WA_WState_Created) && !testAttribute(Qt::WA_PendingResizeEvent)) {
      m_document->setTextWidth(oldTextWidth);
    }
  }
  m_unwrappedSize = size;
  return size;
}

int GenericTextDocumentWidget::heightForWidth(int width) const {
  const QMargins margins = contentsMargins();
  const int textWidth = width - margins.left() - margins.right();
  const int verticalMargins = margins.top() + margins.bottom();
  if (textWidth <= 0) return verticalMargins;
  return verticalMargins + int(std::ceil(heightAtTextWidth(textWidth)));
}

qreal GenericTextDocumentWidget::heightAtTextWidth(int textWidth) const {
  document();
  const qreal oldTextWidth = m_document->textWidth();
  if (textWidth == int(std::ceil(oldTextWidth))) return m_document->size().height();
  for (const auto& [measuredWidth, height] : m_heightsAtTextWidths) {
    if (measuredWidth == textWidth) return height;
  }
  qreal height = 0;
  {
    DocumentSignalsBlocked blocked(m_document);
    m_document->setTextWidth(textWidth);
    height = m_document->size().height();
    if (testAttribute(Qt::WA_WState_Created) && !testAttribute(Qt::WA_PendingResizeEvent)) {
      m_document->setTextWidth(oldTextWidth);
    }
  }
  // A few widths are asked for while a layout settles; more are not worth keeping.
  constexpr qsizetype kWidthsKept = 4;
  if (m_heightsAtTextWidths.size() >= kWidthsKept) m_heightsAtTextWidths.removeFirst();
  m_heightsAtTextWidths.append({textWidth, height});
  return height;
}

bool GenericTextDocumentWidget::hasHeightForWidth() const { return true; }

void GenericTextDocumentWidget::drawContent(QPainter* painter) const {
  QAbstractTextDocumentLayout::PaintContext context;
  context.cursorPosition = -1;
  context.palette = documentPalette(palette(), m_textColor);
  const QRectF clip = painter->hasClipping() || !m_paintBounds ? painter->clipBoundingRect() : *m_paintBounds;
  if (clip.width() > 0 && clip.height() > 0) context.clip = clip.translated(QPointF(mapToDoc(QPoint(0, 0))));
  for (const ExtraSelection& extra : m_extraSelections) {
    context.selections.append({extra.cursor, extra.format});
  }
  if (m_textCursor.hasSelection()) {
    QTextCharFormat own;
    own.setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
    own.setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
    context.selections.append({m_textCursor, own});
  }
  painter->save();
  painter->translate(mapFromDoc(QPoint(0, 0)));
  document()->documentLayout()->draw(painter, context);
  painter->restore();
}

QPoint GenericTextDocumentWidget::mapToDoc(const QPoint& point) const { return point - contentsRect().topLeft(); }

QPoint GenericTextDocumentWidget::mapFromDoc(const QPoint& point) const { return point + contentsRect().topLeft(); }

int GenericTextDocumentWidget::getDocumentTextWidth() const { return contentsRect().width(); }

void GenericTextDocumentWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.setFont(m_document->defaultFont());
  painter.setClipRect(event->rect());
  // A region of one rectangle bounds the painter already: the clip set for it gives the bounds the
  // document is drawn within and is dropped before drawing, as a clip set anew costs a clip of the
  // window's height for the glyphs at its edges.
  const QScopedValueRollback<std::optional<QRectF>> bounds(m_paintBounds);
  if (event->region().rectCount() == 1) {
    m_paintBounds = painter.clipBoundingRect();
    painter.setClipping(false);
  }
  drawContent(&painter);
}

bool GenericTextDocumentWidget::isLaidOutAtTextWidth(int textWidth) const {
  return !isLayoutDeferred() && textWidth == int(std::ceil(m_document->textWidth()));
}

void GenericTextDocumentWidget::resizeEvent(QResizeEvent* event) {
  const int textWidth = getDocumentTextWidth();
  if (!isLaidOutAtTextWidth(textWidth)) {
    DocumentSignalsBlocked blocked(m_document);
    m_document->setTextWidth(textWidth);
  }
  update();
  QWidget::resizeEvent(event);
}

void GenericTextDocumentWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    m_document->setDefaultFont(font());
  } else if (event->type() == QEvent::PaletteChange) {
    setLinksColor(palette().color(QPalette::Link));
  }
  update();
  QWidget::changeEvent(event);
}

}  // namespace text_message_view_kit

#include "views/message_kit/moc_GenericTextDocumentWidget.cpp"
