#pragma once
// The laid-out line of a one-line text as a single-line label without wrapping lays it out
// (MLabelTextLayouter), shared with every label and every text painted in a label's place of the
// same text, font and formats: names and times repeat down a list, and shaping is what costs.
// The layout is never changed once it is shared.
#include <QList>
#include <QTextLayout>

#include <memory>

class QFont;
class QString;

std::shared_ptr<const QTextLayout> sharedSingleLineLabelLayout(const QString& text, const QFont& font,
                                                               const QList<QTextLayout::FormatRange>& formats);
