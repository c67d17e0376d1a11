#pragma once
// A light read-only view of one QTextDocument: no scroll bars, editing or caret; sized by height
// for width; paints the user's selection above extra highlight ranges (search hits); answers hit
// tests for text positions, anchors and images; keeps link colours in step with the palette.
#include <QColor>
#include <QList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QUrl>
#include <QWidget>

#include <optional>
#include <utility>

class QPainter;
class QTextBlock;
class QTextDocument;

namespace text_message_view_kit {

class GenericTextDocumentWidget : public QWidget {
  Q_OBJECT

 public:
  struct ExtraSelection {
    QTextCursor cursor;
    QTextCharFormat format;
  };

  explicit GenericTextDocumentWidget(QWidget* parent = nullptr);
  ~GenericTextDocumentWidget() override;

  // Null installs a new empty document of the widget's own (a TextDocument, so that setHtml and
  // setMarkdown never read local files either). A document parented to the widget is
  // deleted by it; one owned elsewhere may be deleted while shown (the widget falls back to an
  // empty document of its own).
  virtual void setDocument(QTextDocument* document);
  // A document whose first layout waits (see setFirstLayoutDeferred()) is laid out unwrapped first,
  // as setDocument() would have laid it out.
  QTextDocument* document() const;
  // The document as it is, a first layout that waits left undone: for its text and formats.
  QTextDocument* documentAsIs() const { return m_document; }

  void setText(const QString& text);
  void setHtml(const QString& html);
  void setMarkdown(const QString& markdown);
  void clear();
  bool isEmpty() const;
  // The final paragraph separator does not count.
  int characterCount() const;
  QString plainText() const;

  QColor textColor() const { return m_textColor; }
  // Invalid: the palette's text colour.
  void setTextColor(const QColor& color);
  // Anchors in the current links colour take the new one; anchors coloured otherwise stay.
  void setLinksColor(const QColor& color);
  void setGlyphsCacheEnabled(bool enabled);

  // Hit tests, points in widget coordinates.
  int posForCoord(const QPoint& point, Qt::HitTestAccuracy accuracy) const;
  QPoint coordForPos(int position) const;
  QString anchorAtCoord(const QPoint& point) const;
  QUrl imageUrlAtCoord(const QPoint& point) const;

  bool hasSelection() const;
  // Null when nothing is selected.
  QString selection() const;
  void select(const QPoint& from, const QPoint& to);
  // Negative direction: from the point to the document start; else to its end.
  void select(const QPoint& point, int direction);
  // A negative or too long length selects to the end; a length of 0 clears the selection.
  void select(int start, int length);
  void selectWordAt(const QPoint& point);
  void selectAll();
  void clearSelection();
  QTextCursor textCursor() const;
  // Ignored for a null cursor or one on another document.
  void setTextCursor(const QTextCursor& cursor);
  void setExtraSelections(const QList<GenericTextDocumentWidget::ExtraSelection>& selections);
  QList<GenericTextDocumentWidget::ExtraSelection> extraSelections() const { return m_extraSelections; }

  QSize sizeHint() const override;
  int heightForWidth(int width) const override;
  bool hasHeightForWidth() const override;

 signals:
  void documentChanged();

 protected:
  virtual void drawContent(QPainter* painter) const;
  // Document coordinates start at the top-left corner of the contents rectangle.
  virtual QPoint mapToDoc(const QPoint& point) const;
  virtual QPoint mapFromDoc(const QPoint& point) const;
  virtual int getDocumentTextWidth() const;
  // Whether the document as it is laid out now is its layout at that text width; a resize lays it
  // out again only where it is not. A subclass that can tell that another layout is the same (one
  // that a wider text width would not change) keeps it.
  virtual bool isLaidOutAtTextWidth(int textWidth) const;
  // Called by setDocument with the new document in place and its layout still off: options and
  // formats a subclass gives every document are set here, so that it is laid out once.
  virtual void prepareDocument() {}

  // A widget not sized yet lays the documents it is then given out only when it is measured, sized
  // or its document is read: its first measurement may lay the text out at the width it asks for,
  // where setDocument() would lay it out unwrapped and the measurement again at that width.
  void setFirstLayoutDeferred(bool deferred) { m_firstLayoutDeferred = deferred; }
  // Whether the document waits for its first layout; it has no lines meanwhile.
  bool isLayoutDeferred() const;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

  // For a subclass that sets the widget's document before its own constructor returns: the empty
  // document a widget starts with would be built and laid out only to be deleted. document() is
  // null until then, and a subclass must not let anything reach it meanwhile.
  struct WithoutFirstDocument {};
  GenericTextDocumentWidget(WithoutFirstDocument, QWidget* parent);

 private slots:
  void onBlockUpdate(const QTextBlock& block);
  void updateLayoutRect(const QRectF& rect);
  void onDocumentContentChanged();
  void createDefDoc();
  void connectDocumentLayout();
  void forgetMeasurements();

 private:
  void tryDeleteDoc();
  // The user's selection, made on the shown document when first needed.
  QTextCursor& selectionCursor();
  void updateTextBlockLayoutsCacheOption();
  // Sets the document's text width for a measurement and puts it back when the widget is shown
  // with its size settled; signals stay blocked so measuring repaints nothing.
  qreal measureAtTextWidth(qreal textWidth, qreal (*measure)(QTextDocument*)) const;

  // Measures the document laid out unwrapped (ideal width and height) or at a text width other
  // than the one shown: each costs two layouts (there and back), and the layout of a history asks
  // for the same few several times. Forgotten when the document or its layout changes.
  QSizeF unwrappedSize() const;
  qreal heightAtTextWidth(int textWidth) const;

  QTextDocument* m_document = nullptr;
  mutable std::optional<QSizeF> m_unwrappedSize;
  mutable QList<std::pair<int, qreal>> m_heightsAtTextWidths;
  QTextCursor m_textCursor;
  QList<GenericTextDocumentWidget::ExtraSelection> m_extraSelections;
  QColor m_textColor;
  QColor m_linksColor;
  // While a paint event draws without the clip of its one rectangle: that clip's bounds.
  std::optional<QRectF> m_paintBounds;
  bool m_glyphsCacheEnabled = false;
  bool m_firstLayoutDeferred = false;
};

}  // namespace text_message_view_kit
