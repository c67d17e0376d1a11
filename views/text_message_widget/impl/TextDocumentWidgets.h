#pragma once
// The text of a message inside its bubble: the title (a meeting's title; empty and hidden for
// other messages) and the body in one of three kinds: general rich text, code with line numbers,
// or a formula. Each builds its document from the message and rebuilds it when the message
// changes.
#include <QFuture>
#include <QImage>
#include <QSet>
#include <QUrl>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "core/html_util/DocumentPictures.h"
#include "views/message_kit/GenericTextDocumentWidget.h"

class ConfigUpdatedEvent;
class LatexRenderer;
class EngineEvent;
class TextMarkupType;
class TextMessageWidgetNeeds;
class ViewContext;

namespace text_message_widget_impl {

enum class TextDocumentWidgetType { Code = 0, Latex = 1, General = 2 };

namespace text_document_widgets {
class SearchHandlerMaker;
}

// Line spacing, tab width, the link cursor and the geometry of the last line.
class TextDocumentWidget : public text_message_view_kit::GenericTextDocumentWidget {
 public:
  explicit TextDocumentWidget(QWidget* parent);
  ~TextDocumentWidget() override;

  int lineSpacingPercent() const { return m_lineSpacingPercent; }
  // Kept within 100..250.
  void setLineSpacingPercent(int percent);
  int spacesCountInTab() const { return m_spacesCountInTab; }
  // At least 1.
  void setSpacesCountInTab(int count);

  // Both are remembered until the document, its font, options or the margins change. Measuring
  // lays the document out at the width measured and leaves it so: the bubble measures each
  // width it tries once, and laying it out back at the old width after each measurement cost
  // more than the measurement. syncDocumentTextWidth() lays it out at the widget's own width
  // again, which the bubble's layout does when it places the widget and a paint does anyway.
  // Where the unwrapped layout of the size hint is the layout at a width (see
  // isUnwrappedLayoutAt()), it answers for that width and is kept.
  QSize sizeHint() const override;
  // sizeHint() where it is at most that wide, none where it is wider. The body is then laid out at
  // that width, which a line broken there proves, and not unwrapped.
  virtual std::optional<QSize> sizeHintWithin(int width) const;
  int heightForWidth(int width) const override;
  void setDocument(QTextDocument* document) override;
  // In widget coordinates; the free space right of it takes the footer.
  virtual QRect lastLineGeometry() const;
  // lastLineGeometry() of the widget at that size, without resizing it.
  virtual QRect lastLineGeometryForSize(const QSize& size) const;
  void syncDocumentTextWidth() const;
  // Changes whenever the remembered measurements are dropped: what was measured under another
  // revision is stale.
  quint64 measurementsRevision() const { return m_measurementsRevision; }

 protected:
  // The subclass sets the document before its constructor returns (see WithoutFirstDocument).
  TextDocumentWidget(WithoutFirstDocument, QWidget* parent);

  // The document's text width for the widget at that width.
  virtual int documentTextWidthForWidth(int width) const;
  bool isLaidOutAtTextWidth(int textWidth) const override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  QPoint mapToDoc(const QPoint& point) const override;
  QPoint mapFromDoc(const QPoint& point) const override;

  void prepareDocument() override;
  void updateTabDistance();
  void updateLineSpacing();
  void forgetMeasurements() const;
  // The handler of the inline images of every document built for the widget, made with the first.
  QObject* imageHandler(ViewContext* viewContext);
  // The handler of the room's search hits, made once the room's search has any.
  void attachSearchHandler(TextMessageWidgetNeeds* needs);

 private:
  void setDocumentTextWidth(qreal textWidth) const;
  // With the document laid out for the size.
  QRect lastLineGeometryAt(const QSize& size) const;
  // Whether the unwrapped layout places the last line as a layout at that text width would.
  bool isLastLineAsUnwrapped(int textWidth) const;
  // Whether the document is laid out unwrapped and a layout at that text width would give the
  // same lines at the same places, the same size and the same pixels.
  bool isUnwrappedLayoutAt(int textWidth) const;
  // The least text width at which the unwrapped layout stands as it is; none where a layout at
  // any width might differ from it.
  std::optional<qreal> unwrappedLayoutMinimumTextWidth() const;
  const std::optional<qreal>& unwrappedMinimumTextWidth() const;
  // Laid out unwrapped, or at a width with the same lines at the same places.
  bool isLaidOutAsUnwrapped() const;
  // Laid out with the unwrapped layout's lines, so with its size, though perhaps placed otherwise.
  bool isSizedAsUnwrapped() const;
  // Whether a line of the layout ends where the text no longer fit in it.
  bool hasLineBrokenToFit() const;
  // Whether the layout shows that the unwrapped text is wider than the text width it is laid out at.
  bool isWiderThanLaidOutTextWidth() const;
  friend class text_document_widgets::SearchHandlerMaker;
  void madeSearchHandler(TextMessageWidgetNeeds* needs);
  void watchDocumentLayout();
  void onMeasuresChanged();
  void onDocumentLayoutReplaced();

  int m_lineSpacingPercent = 100;
  int m_spacesCountInTab = 4;
  mutable QSize m_measuredSizeHint;
  // A width known to be less than the size hint's (-1: none).
  mutable int m_widthBelowSizeHint = -1;
  // The heights measured last, by width (-1: none).
  mutable std::array<std::pair<int, int>, 4> m_measuredHeights{{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}};
  mutable int m_nextMeasuredHeight = 0;
  // unwrappedLayoutMinimumTextWidth() of the unwrapped layout, once found.
  mutable std::optional<std::optional<qreal>> m_unwrappedMinimumTextWidth;
  mutable quint64 m_measurementsRevision = 0;
  QObject* m_imageHandler = nullptr;
  bool m_awaitsSearchHandler = false;
};

class TextMessageContentTitleWidget : public TextDocumentWidget {
  Q_OBJECT

 public:
  TextMessageContentTitleWidget(TextMessageWidgetNeeds* needs, QWidget* parent);

  void updateText();

 private slots:
  void onEngineEvent(const EngineEvent& event);

 private:
  TextMessageWidgetNeeds* m_needs;
};

class TextMessageContentBodyWidget : public TextDocumentWidget {
  Q_OBJECT

 public:
  // Built with the message's text.
  TextMessageContentBodyWidget(TextDocumentWidgetType type, TextMessageWidgetNeeds* needs, QWidget* parent);

  TextDocumentWidgetType type() const { return m_type; }
  bool hasSupportForContent(const TextMarkupType& markup) const;
  void updateText();

  // The document's images from outside: web images through the shared cache, and "data:" pictures.
  // Each is decoded aside; until it is, the image handler draws its placeholder.
  Q_INVOKABLE QVariant loadResource(int type, const QUrl& url);
  // The position of the next inline image of that URL from position on; -1 when none.
  int findImagePosition(const QUrl& url, int from) const;
  void markImageDirty(const QUrl& url);

 public slots:
  // Only for the loads this widget waits for.
  void onWebResourceLoaded(const QUrl& url, const QByteArray& data, const QList<QObject*>& resourceNeedies);

 protected slots:
  void onEngineEvent(const EngineEvent& event);

 protected:
  // For the code and formula bodies, whose documents are made by their own setDocument(): starts
  // with an empty document, and the text comes with updateText().
  struct WithEmptyDocument {};
  TextMessageContentBodyWidget(WithEmptyDocument, TextDocumentWidgetType type, TextMessageWidgetNeeds* needs,
                               QWidget* parent);

  TextMessageWidgetNeeds* m_needs;

 private:
  void init();
  // The picture when it is known (null when refused); otherwise it is being decoded and comes to
  // the document when it is.
  std::optional<QImage> knownPicture(const QUrl& url, const QString& key, const DocumentPictures::Bytes& bytes);
  void awaitPicture(const QUrl& url, const QFuture<QImage>& decoding);
  void showPicture(const QUrl& url, const QImage& picture);

  TextDocumentWidgetType m_type;
  QSet<QUrl> m_awaitedPictures;
};

// Code in the monospaced font with a column of line numbers.
class TextMessageContentBodyCodeFormatWidget : public TextMessageContentBodyWidget {
  Q_OBJECT

 public:
  TextMessageContentBodyCodeFormatWidget(TextMessageWidgetNeeds* needs, QWidget* parent);

  int lineNumberWidth() const { return m_lineNumberWidth; }
  QSize sizeHint() const override;
  int heightForWidth(int width) const override;
  void setDocument(QTextDocument* document) override;

 protected:
  int documentTextWidthForWidth(int width) const override;
  void changeEvent(QEvent* event) override;
  void drawContent(QPainter* painter) const override;
  QPoint mapToDoc(const QPoint& point) const override;
  QPoint mapFromDoc(const QPoint& point) const override;
  int getDocumentTextWidth() const override;

 private slots:
  void onConfigUpdated(const ConfigUpdatedEvent& event);

 private:
  void updateFont();
  void updateLineNumberSpaceSize();
  void drawLineNumbers(QPainter* painter) const;

  int m_lineNumberWidth = 0;
};

// A formula, typeset; its source text where it is no formula that can be typeset.
class TextMessageContentBodyLatexWidget : public TextMessageContentBodyWidget {
  Q_OBJECT

 public:
  TextMessageContentBodyLatexWidget(TextMessageWidgetNeeds* needs, QWidget* parent);
  ~TextMessageContentBodyLatexWidget() override;

  void setDocument(QTextDocument* document) override;
  // Null while the text is no formula that can be typeset: the source shows instead.
  const LatexRenderer* formula() const { return m_formula.get(); }

  QSize sizeHint() const override;
  std::optional<QSize> sizeHintWithin(int width) const override;
  int heightForWidth(int width) const override;
  // The whole widget: the footer goes beside or below a formula, never into it.
  QRect lastLineGeometry() const override;
  QRect lastLineGeometryForSize(const QSize& size) const override;

 protected:
  QPoint mapToDoc(const QPoint& point) const override;
  QPoint mapFromDoc(const QPoint& point) const override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private slots:
  void onConfigUpdated(const ConfigUpdatedEvent& event);

 private:
  void updateFont();
  void updateFormula();

  std::unique_ptr<LatexRenderer> m_formula;
};

}  // namespace text_message_widget_impl
