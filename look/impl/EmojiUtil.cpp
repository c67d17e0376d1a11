#include "look/EmojiUtil.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "core/prime/StartEndRange.h"
#include "look/EmojiPictures.h"
#include "look/Typography.h"

namespace {

// Maximal runs of colour emoji clusters (EmojiPictures, as the editor and the bound find them), as
// [start, end) offsets within the text.
QList<StartEndRange> emojiRuns(QStringView text) {
  QList<StartEndRange> runs;
  for (const EmojiPictures::Cluster& cluster : EmojiPictures::colourEmojiClusters(text)) {
    const int start = int(cluster.start);
    const int end = int(cluster.start + cluster.length);
    if (!runs.isEmpty() && runs.last().endIndex() == start) {
      runs.last() = StartEndRange(runs.last().startIndex(), end);
    } else {
      runs.append(StartEndRange(start, end));
    }
  }
  return runs;
}

// Restores the document's layout setting however the substitution ends.
class LayoutPause {
 public:
  explicit LayoutPause(QTextDocument* document) : m_document(document), m_wasEnabled(document->isLayoutEnabled()) {
    document->setLayoutEnabled(false);
  }
  ~LayoutPause() { m_document->setLayoutEnabled(m_wasEnabled); }
  LayoutPause(const LayoutPause&) = delete;
  LayoutPause& operator=(const LayoutPause&) = delete;

 private:
  QTextDocument* m_document;
  bool m_wasEnabled;
};

}  // namespace

void EmojiUtil::substituteEmojis(QTextDocument* document) {
  if (document->isEmpty()) return;
  QList<EmojiPictures::Cluster> runs;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      for (const StartEndRange& run : emojiRuns(fragment.text()))
        runs.append({fragment.position() + run.startIndex(), run.length()});
    }
  }
  substituteEmojis(document, runs);
}

void EmojiUtil::substituteEmojis(QTextDocument* document, const QList<EmojiPictures::Cluster>& runs) {
  if (runs.isEmpty()) return;
  LayoutPause pause(document);
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  // The runs of a message share a few formats: the emoji format is made once for each format of
  // the text it goes over (making one sets every font property and looks up the emoji size).
  QTextCharFormat lastTextFormat;
  QTextCharFormat emojiFormat;
  bool haveEmojiFormat = false;
  for (const EmojiPictures::Cluster& run : runs) {
    cursor.setPosition(int(run.start));
    cursor.setPosition(int(run.start + run.length), QTextCursor::KeepAnchor);
    const QTextCharFormat textFormat = cursor.charFormat();
    if (!haveEmojiFormat || textFormat != lastTextFormat) {
      lastTextFormat = textFormat;
      emojiFormat = textFormat;
      emojiFormat.setFont(Typography::emojiFont(textFormat.font()), QTextCharFormat::FontPropertiesAll);
      haveEmojiFormat = true;
    }
    cursor.setCharFormat(emojiFormat);
  }
  cursor.endEditBlock();
}

QList<QTextLayout::FormatRange> EmojiUtil::createFormatRanges(QTextLayout* layout) {
  const QList<StartEndRange> runs = emojiRuns(layout->text());
  if (runs.isEmpty()) return {};
  QTextCharFormat format;
  format.setFont(Typography::emojiFont(layout->font()), QTextCharFormat::FontPropertiesAll);
  QList<QTextLayout::FormatRange> ranges;
  for (const StartEndRange& run : runs) {
    QTextLayout::FormatRange range;
    range.start = run.startIndex();
    range.length = run.length();
    range.format = format;
    ranges.append(range);
  }
  return ranges;
}
