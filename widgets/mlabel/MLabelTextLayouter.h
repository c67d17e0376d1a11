#pragma once
// Breaks the text of a QTextLayout into lines for a label: explicit line breaks start new lines
// when the label is multi-line, overlong lines wrap at word boundaries when word wrap is on, at
// most maxLinesCount lines are made (0 or less: no limit), and lines follow each other at the
// font's integer height, so a taller emoji font never moves the lines below. One pass per object.
#include <QList>
#include <QTextLayout>

class MLabelTextLayouter {
 public:
  // Enables the layout's cache and gives it the formats and the text option of the flags.
  MLabelTextLayouter(QTextLayout* layout, bool multilineTextEnabled, bool wordWrapEnabled, int maxLinesCount,
                     int width, const QList<QTextLayout::FormatRange>& formats);

  // The result is in the layout. A width of 0 or less never wraps.
  void layout();

 private:
  QTextLayout* m_layout;
  bool m_isMultilineTextEnabled;
  bool m_isWordWrapEnabled;
  int m_maxLinesCount;
  int m_width;
};
