#pragma once
// The text label of the client: plain text on one or several lines, optionally elided with
// "..." or wrapped at word boundaries, with a line limit, colour emoji in the emoji font, ranges
// underlaid with highlight colours, the palette's text colour of a contrast level unless a colour
// is set, and an optional clickable mode (link colour, pointing hand, hover and press feedback,
// clicked()). Every measurement is cached, and labels of the same text, font and flags share
// their laid-out lines, since labels fill long lists.
#include <QColor>
#include <QList>
#include <QTextLayout>
#include <QWidget>

#include <memory>
#include <optional>

#include "widgets/mlabel/TextHighlight.h"

class MouseClickWatcher;
namespace mlabel_impl {
struct TextLayoutKey;
}

class MLabel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  Q_INVOKABLE explicit MLabel(QWidget* parent = nullptr);
  explicit MLabel(const QString& text, QWidget* parent = nullptr);
  ~MLabel() override;

  QString text() const;
  const QColor& textColor() const { return m_textColor; }
  int textContrastLevel() const { return m_textContrastLevel; }
  // Repaints even for an equal level.
  void setTextContrastLevel(int level);
  int maxTextLinesCount() const { return m_maxTextLinesCount; }
  // 0 or less: no limit.
  void setMaxTextLinesCount(int count);
  bool isMultilineTextEnabled() const { return m_isMultilineTextEnabled; }
  // Line breaks in the text start new lines.
  void setMultilineTextEnabled(bool enabled);
  bool isWordWrapEnabled() const { return m_isWordWrapEnabled; }
  void setWordWrapEnabled(bool enabled);
  bool isTextElidingEnabled() const { return m_isTextElidingEnabled; }
  void setTextElidingEnabled(bool enabled);

  // Replaces all highlights; they stay when the text changes.
  void setTextHighlights(const QList<TextHighlight>& highlights);
  QList<TextHighlight> textHighlights() const;
  // One highlight in the palette's search colour.
  void setTextHighlight(int start, int length);
  // The first occurrence of the text, or an empty highlight at 0 when there is none.
  void setTextHighlight(const QString& text, Qt::CaseSensitivity cs);

  bool isClickable() const { return m_mouseClickWatcher != nullptr; }
  void setClickable(bool clickable);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;
  bool hasHeightForWidth() const override;

 public slots:
  void setText(const QString& text);
  // An invalid colour returns to the palette's colours.
  void setTextColor(const QColor& textColor);
  void clear();

 signals:
  void textChanged();
  void clicked();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct WidthHeight {
    int width = -1;
    int height = -1;
    bool isEmpty() const { return width < 0 || height < 0; }
  };

  void invalidateLayout();
  void ensureTextLayouted();
  mlabel_impl::TextLayoutKey layoutKey(bool wordWrap, int width) const;
  QColor adjustedTextColor() const;
  int elisionHorizontalAdvance() const;
  QList<QTextLayout::FormatRange> unifiedFormats() const;
  void updateEmojiFormats();
  // The bounding rectangle of the text laid out for the flags. The unwrapped one is kept until
  // the layout is invalidated; without word wrap it is the painted lines', otherwise a temporary
  // layout is made.
  QRectF measuredBounds(bool wordWrap, int width) const;
  int fontHeight() const;

  // The text and the font; never laid out itself.
  QTextLayout m_textLayout;
  // The lines painted, which other labels may share.
  std::shared_ptr<const QTextLayout> m_paintedLayout;
  QColor m_textColor;
  int m_textContrastLevel = 0;
  int m_maxTextLinesCount = 0;
  bool m_isMultilineTextEnabled = false;
  bool m_isWordWrapEnabled = false;
  bool m_isTextElidingEnabled = false;
  MouseClickWatcher* m_mouseClickWatcher = nullptr;
  QList<QTextLayout::FormatRange> m_emojiFormats;
  QList<QTextLayout::FormatRange> m_highlightFormats;
  bool m_isTextLayouted = false;
  mutable QSize m_sizeHintCache = QSize(-1, -1);
  mutable QSize m_minimumSizeHintCache = QSize(-1, -1);
  mutable std::optional<QRectF> m_unwrappedBounds;
  mutable WidthHeight m_heightForWidthCache[3];
  mutable int m_elisionHorizontalAdvance = 0;
};
