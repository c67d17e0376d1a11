#include "views/message_editor/impl/EmoticonsSubstituteUndoCommand.h"

#include <QTextDocument>

#include <algorithm>
#include <iterator>

#include "look/EmojiPictures.h"
#include "look/EmojiPresentation.h"
#include "views/emoticons/EmoticonUtils.h"
#include "views/message_editor/TextMessageEditorViewConfig.h"
#include "views/message_editor/impl/StringWithEmoticons.h"
#include "views/message_editor/impl/TextEdit.h"
#include "views/message_editor/impl/UndoStack.h"

namespace text_message_editor_gui_impl {

EmoticonsSubstituteUndoCommand::EmoticonsSubstituteUndoCommand(QList<EmoticonSubstitutionInfo> infos,
                                                               UndoStack* stack, UndoCommandBase* parent)
    : UndoCommandBase(stack, EmoticonsSubstitute, parent), m_infos(std::move(infos)) {}

EmoticonsSubstituteUndoCommand::EmoticonsSubstituteUndoCommand(const EmoticonsSubstituteUndoCommand* other)
    : UndoCommandBase(other), m_infos(other->m_infos) {}

UndoCommandBase* EmoticonsSubstituteUndoCommand::clone() const { return new EmoticonsSubstituteUndoCommand(this); }

void EmoticonsSubstituteUndoCommand::doRedo() { substituteEmoticons(false); }

void EmoticonsSubstituteUndoCommand::doUndo() { substituteEmoticons(true); }

void EmoticonsSubstituteUndoCommand::substituteEmoticons(bool undo) {
  QTextCursor cursor(document());
  // Executing shifts every later entry by the length changes made so far; undoing in the same
  // order restores each earlier entry before a later one is reached.
  int offset = 0;
  // The mirror follows in one pass at the end, each change placed in it as it was before the
  // first: everything before an entry has changed by the changes made so far.
  int changed = 0;
  QList<StringWithEmoticons::Replacement> mirrorChanges;
  mirrorChanges.reserve(m_infos.size());
  for (const EmoticonSubstitutionInfo& info : m_infos) {
    const int p = info.position + offset;
    int change = 0;
    // What the object stands in the place of: its text, or an object and the text it joined.
    const StringWithEmoticons held = info.held();
    const int heldLength = int(held.length());
    if (info.toEmoticon == undo) {
      Utils::select(&cursor, p, p + 1);
      if (info.joined.isEmpty()) {
        cursor.insertText(info.text, QTextCharFormat());
      } else {
        StringWithEmoticons::insertStringInDocument(cursor, info.joined);
      }
      mirrorChanges.append({p - changed, 1, held});
      change = heldLength - 1;
    } else {
      Utils::select(&cursor, p, p + heldLength);
      cursor.insertText(QString(QChar(QChar::ObjectReplacementCharacter)), info.format);
      mirrorChanges.append({p - changed, heldLength, StringWithEmoticons::fromEmoticon(info.format)});
      change = 1 - heldLength;
    }
    changed += change;
    if (!undo) offset += change;
  }
  stringPtr()->replaceAll(mirrorChanges);
}

const QRegularExpression EmoticonsSubstituteUndoCommandHelper::m_controlRegExp(
    QStringLiteral("(?:^|\\s|%1)(?:/nosmile|/smile)(?:\\s|%1|$)").arg(QChar(QChar::ObjectReplacementCharacter)));

const QRegularExpression& EmoticonsSubstituteUndoCommandHelper::controlRegExp() { return m_controlRegExp; }

bool EmoticonsSubstituteUndoCommandHelper::isEmoticonsEnabledAtPos(const QTextCursor& cursor) {
  const QTextCursor found =
      cursor.document()->find(controlRegExp(), cursor.selectionStart(), QTextDocument::FindBackward);
  if (found.isNull()) return true;
  return found.selectedText().contains(QStringLiteral("/smile"));
}

QTextCursor EmoticonsSubstituteUndoCommandHelper::nextControl(const QTextCursor& cursor, bool* isSmile) {
  QTextDocument* document = cursor.document();
  const QTextCursor found = document->find(controlRegExp(), cursor.selectionEnd());
  if (found.isNull()) {
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    return end;
  }
  if (isSmile) *isSmile = found.selectedText().contains(QStringLiteral("/smile"));
  return found;
}

EmoticonsSubstituteUndoCommandHelper::Infos EmoticonsSubstituteUndoCommandHelper::infosOf(
    const QList<EmoticonSearchResult>& results, bool toEmoticon) {
  Infos infos;
  infos.reserve(results.size());
  for (const EmoticonSearchResult& result : results) {
    infos.append({result.position, result.text, result.format, toEmoticon, {}});
  }
  return infos;
}

namespace {

// The set's emoji that the text asks to show as text (one that is text by default with no U+FE0F
// behind it, or any with U+FE0E behind it) stay text, as the history and the previews show them.
QList<EmoticonSearchResult> askingForEmoji(const QTextDocument* document, QList<EmoticonSearchResult> results) {
  results.removeIf([document](const EmoticonSearchResult& result) {
    const QList<uint> codePoints = result.text.toUcs4();
    if (codePoints.isEmpty()) return false;
    const char32_t next = document->characterAt(result.position + int(result.text.size())).unicode();
    return !EmojiPresentation::asksForEmoji(0, codePoints.last(), next);
  });
  return results;
}

}  // namespace

EmoticonsSubstituteUndoCommandHelper::Infos EmoticonsSubstituteUndoCommandHelper::getEmoticonsSubstitutionList(
    const QTextCursor& cursor, bool unicode, bool enabled) {
  QList<EmoticonSearchResult> results;
  if (unicode) {
    results = askingForEmoji(cursor.document(), EmoticonUtils::findUnicodeEmoticons(cursor));
  } else if (enabled) {
    results = EmoticonUtils::findSymbolicEmoticons(cursor);
  } else {
    results = EmoticonUtils::findReplacedEmoticons(cursor);
  }
  return infosOf(results, enabled);
}

EmoticonsSubstituteUndoCommandHelper::Infos EmoticonsSubstituteUndoCommandHelper::withEmojiPictures(
    const QTextCursor& widened, Infos infos) {
  // The texts that become emoticons stay theirs; an object turned back into text is none.
  QList<EmoticonSearchResult> textFinds;
  for (const EmoticonsSubstituteUndoCommand::EmoticonSubstitutionInfo& info : infos) {
    if (!info.toEmoticon) continue;
    EmoticonSearchResult find;
    find.position = info.position;
    find.text = info.text;
    textFinds.append(find);
  }
  const Infos pictures = infosOf(EmoticonUtils::findEmojiPictures(widened, textFinds), true);
  if (pictures.isEmpty()) return infos;
  // The command runs its entries in the order of their positions.
  Infos merged;
  merged.reserve(infos.size() + pictures.size());
  std::merge(infos.cbegin(), infos.cend(), pictures.cbegin(), pictures.cend(), std::back_inserter(merged),
             [](const auto& a, const auto& b) { return a.position < b.position; });
  return merged;
}

EmoticonsSubstituteUndoCommand* EmoticonsSubstituteUndoCommandHelper::createEmoticonsSubstituteCommandsIfNeededInRange(
    int start, int end, UndoCommandBase* parent) const {
  QTextDocument* document = m_stack->textDocument();
  if (document->isEmpty()) return nullptr;
  QTextCursor range(document);
  Utils::select(&range, start, end);
  if (m_stack->textEdit()->config()->isSymbolicEmoticonsReplaceEnabled()) {
    return createUndoCommandForSymbolicEmoticons(range, parent);
  }
  return createUndoCommandForUnicodeEmoticons(range, parent);
}

QTextCursor EmoticonsSubstituteUndoCommandHelper::widenedToWords(const QTextCursor& range) {
  QTextCursor widened(range);
  Utils::expandTextCursorToFirstWhiteSpaces(
      &widened, Utils::ExpandLeft | Utils::ExpandRight | Utils::StopAtParagraphBounds | Utils::StopAtObjects);
  return widened;
}

EmoticonsSubstituteUndoCommandHelper::Infos EmoticonsSubstituteUndoCommandHelper::joinedWithObjectBefore(
    const QTextCursor& widened, bool emoticons, QTextCursor* rest) {
  *rest = widened;
  QTextDocument* document = widened.document();
  const int objectAt = widened.selectionStart() - 1;
  if (!widened.hasSelection() || objectAt < 0 || document->characterAt(objectAt) != QChar::ObjectReplacementCharacter)
    return {};
  QTextCursor behindObject(document);
  behindObject.setPosition(objectAt + 1);
  const QTextCharFormat objectFormat = behindObject.charFormat();
  QString objectText;
  if (EmojiPictures::isPictureFormat(objectFormat)) {
    objectText = EmojiPictures::pictureText(objectFormat);
  } else if (emoticons && EmoticonUtils::isEmoticonFormat(objectFormat)) {
    QTextCursor object(behindObject);
    object.setPosition(objectAt, QTextCursor::KeepAnchor);
    objectText = EmoticonUtils::extractRecoveredEmoticonsPlainText(object);
  }
  if (objectText.isEmpty()) return {};
  const QString entered = widened.selectedText();
  const QString reading = objectText + entered;
  const QList<EmojiPictures::Cluster> clusters = EmojiPictures::clusters(reading);
  const qsizetype clusterLength = clusters.isEmpty() ? 0 : clusters.first().length;
  if (clusterLength <= objectText.size()) return {};
  const QString cluster = reading.left(clusterLength);
  // The set's emoticon with an emoji presentation selector stays the emoticon, as it is when the
  // two come in at once.
  if (emoticons && EmoticonUtils::emoticonOfCluster(cluster)) return {};
  if (!EmojiPictures::isColourEmoji(cluster)) return {};
  const int joinedLength = int(clusterLength - objectText.size());
  EmoticonsSubstituteUndoCommand::EmoticonSubstitutionInfo info;
  info.position = objectAt;
  info.text = cluster;
  info.format = EmojiPictures::pictureFormat(EmoticonUtils::textFormatOf(objectFormat), cluster);
  info.joined = StringWithEmoticons::fromEmoticon(objectFormat);
  info.joined.append(StringWithEmoticons(entered.left(joinedLength)));
  Utils::select(rest, widened.selectionStart() + joinedLength, widened.selectionEnd());
  return {info};
}

EmoticonsSubstituteUndoCommand* EmoticonsSubstituteUndoCommandHelper::createUndoCommandForUnicodeEmoticons(
    const QTextCursor& range, UndoCommandBase* parent) const {
  QTextCursor rest;
  Infos infos = joinedWithObjectBefore(widenedToWords(range), true, &rest);
  infos += withEmojiPictures(rest, getEmoticonsSubstitutionList(rest, true, true));
  if (infos.isEmpty()) return nullptr;
  return new EmoticonsSubstituteUndoCommand(std::move(infos), m_stack, parent);
}

EmoticonsSubstituteUndoCommand* EmoticonsSubstituteUndoCommandHelper::createUndoCommandForSymbolicEmoticons(
    const QTextCursor& range, UndoCommandBase* parent) const {
  bool enabled = isEmoticonsEnabledAtPos(range);
  const QTextCursor last = nextControl(range, nullptr);
  QTextCursor walker(range.document());
  walker.setPosition(range.selectionStart());
  Utils::expandTextCursorToFirstWhiteSpaces(
      &walker, Utils::ExpandLeft | Utils::StopAtParagraphBounds | Utils::StopAtObjects | Utils::MoveOnly);
  Infos infos;
  while (true) {
    bool isSmile = false;
    const QTextCursor next = nextControl(walker, &isSmile);
    walker.setPosition(next.selectionStart(), QTextCursor::KeepAnchor);
    infos += getEmoticonsSubstitutionList(walker, false, enabled);
    walker.setPosition(next.selectionEnd());
    enabled = isSmile;
    const bool atLast = next.position() == last.position() && next.anchor() == last.anchor();
    if (atLast || next.atEnd()) break;
  }
  QTextCursor rest;
  Infos joined = joinedWithObjectBefore(widenedToWords(range), false, &rest);
  infos = joined + withEmojiPictures(rest, std::move(infos));
  if (infos.isEmpty()) return nullptr;
  return new EmoticonsSubstituteUndoCommand(std::move(infos), m_stack, parent);
}

}  // namespace text_message_editor_gui_impl
