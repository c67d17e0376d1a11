#include "views/text_message_widget/impl/ShownReactions.h"

#include <QHash>
#include <QString>

#include "model_types/TextMessageUserReactions.h"

namespace text_message_widget_impl {

namespace {

// The pills in the stored order of their first group, each with its groups in the stored order.
QList<ShownReaction> pillsByEmoticon(const TextMessageUserReactions& reactions,
                                     const std::function<const Emoticon*(const QString&)>& drawnAs) {
  QList<ShownReaction> pills;
  pills.reserve(reactions.reactionGroupCount());
  QHash<const Emoticon*, qsizetype> drawnPills;
  QHash<QString, qsizetype> undrawnPills;
  for (qint64 index = 0; index < reactions.reactionGroupCount(); ++index) {
    const QString text = reactions.emoticonUnicodeTextOfGroupAt(index);
    const Emoticon* emoticon = drawnAs(text);
    // Stored groups of one text may not have been merged where reactions change: one pill too.
    qsizetype& at = emoticon ? drawnPills[emoticon] : undrawnPills[text];
    if (at == 0) {
      pills.append(ShownReaction{emoticon, {}, 0});
      at = pills.size();
    }
    ShownReaction& pill = pills[at - 1];
    pill.groupIndexes.append(index);
    pill.reactionCount += reactions.reactionGroupAt(index).reactionCount();
  }
  return pills;
}

}  // namespace

ShownReactions shownReactions(const TextMessageUserReactions& reactions, int bound,
                              const std::function<const Emoticon*(const QString&)>& drawnAs) {
  QList<ShownReaction> pills = pillsByEmoticon(reactions, drawnAs);
  ShownReactions shown;
  int drawnInBar = 0;
  int hiddenInBar = 0;
  for (ShownReaction& pill : pills) {
    if (!pill.emoticon) {
      if (hiddenInBar < bound) {
        shown.inBar.append(std::move(pill));
        ++hiddenInBar;
      }
    } else if (drawnInBar < bound) {
      shown.inBar.append(std::move(pill));
      ++drawnInBar;
    } else {
      shown.rest.append(std::move(pill));
    }
  }
  return shown;
}

}  // namespace text_message_widget_impl
