/*
 * Breaks a text into lines inside a QTextLayout that the caller owns and that must outlive this
 * object. The constructor sets formats and wrap mode; layout() then creates the lines from top to
 * bottom, ending them at separators, at the width or at the line limit.
 */
#include "widgets/mlabel/MLabelTextLayouter.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextOption>

#include "widgets/mlabel/impl/LayoutPassCounter.h"

MLabelTextLayouter::MLabelTextLayouter(QTextLayout* layout, bool multilineTextEnabled, bool wordWrapEnabled,
                                       int maxLinesCount, int width, const QList<QTextLayout::FormatRange>& formats)
    : m_layout(layout),
      m_isMultilineTextEnabled(multilineTextEnabled),
      m_isWordWrapEnabled(wordWrapEnabled),
      m_maxLinesCount(maxLinesCount),
      m_width(width) {
  m_layout->setCacheEnabled(true);
  m_layout->setFormats(formats);
  QTextOption option(Qt::AlignLeft);
  if (multilineTextEnabled) {
    option.setWrapMode(wordWrapEnabled ? QTextOption::WordWrap : QTextOption::WrapAnywhere);
  } else {
    option.setWrapMode(wordWrapEnabled ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setFlags(QTextOption::AddSpaceForLineAndParagraphSeparators);
  }
  m_layout->setTextOption(option);
}

void MLabelTextLayouter::layout() {
  mlabel_impl::LayoutPassCounter::count();
  m_layout->beginLayout();
  // A carriage return with a line feed is one separator of two characters.
  static const QRegularExpression separator(QStringLiteral("\r\n|\n|\r"));
  const QString text = m_layout->text();
  // All lines are one font height apart, even where a format brings in a taller font.
  const int lineStep = QFontMetrics(m_layout->font()).height();
  int y = 0;
  int lineNumber = 1;
  for (;;) {
    QTextLine line = m_layout->createLine();
    if (!line.isValid()) break;
    line.setPosition(QPointF(0, y));
    const int start = line.textStart();
    int ownColumns = int(text.size()) - start;
    int columns = ownColumns;
    if (m_isMultilineTextEnabled) {
      const QRegularExpressionMatch match = separator.match(text, start);
      if (match.hasMatch()) {
        // For "ab\r\ncd" the first line has 2 columns of its own and takes 4, so the next one
        // starts at "c".
        ownColumns = int(match.capturedStart()) - start;
        // The separator belongs to the line it ends.
        columns = ownColumns + int(match.capturedLength());
      }
    }
    line.setNumColumns(columns);
    // The line is first laid out whole and narrowed only if too wide; the rest goes to the next
    // createLine().
    if (ownColumns != 0 && m_isWordWrapEnabled && m_width > 0 && line.naturalTextWidth() > m_width) {
      line.setLineWidth(m_width);
    }
    y += lineStep;
    // A limit of 0 or less means none. Text after the last allowed line gets no line and adds
    // nothing to the bounds.
    if (m_maxLinesCount > 0 && lineNumber >= m_maxLinesCount) break;
    ++lineNumber;
  }
  m_layout->endLayout();
}
