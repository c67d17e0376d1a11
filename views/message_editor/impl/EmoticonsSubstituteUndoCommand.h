#pragma once
// Emoticon substitution while typing: after each recorded change, emoticons around it turn into
// emoticon objects (or, behind "/nosmile", back into text) as a child command of the change, so
// one Undo takes back the keystroke and the substitution together.
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include "views/message_editor/impl/StringWithEmoticons.h"
#include "views/message_editor/impl/UndoCommandBase.h"

struct EmoticonSearchResult;

namespace text_message_editor_gui_impl {

class EmoticonsSubstituteUndoCommand : public UndoCommandBase {
 public:
  struct EmoticonSubstitutionInfo {
    // In the document as it was when the command was built.
    int position = 0;
    QString text;
    QTextCharFormat format;
    // True: executing turns the text into the object; false: the object back into the text.
    bool toEmoticon = true;
    // What the document holds in place of the object when that is not `text` as it stands: an
    // object before the characters entered that the object joins into one cluster with them.
    // Empty: `text`.
    StringWithEmoticons joined;

    StringWithEmoticons held() const { return joined.isEmpty() ? StringWithEmoticons(text) : joined; }
  };

  EmoticonsSubstituteUndoCommand(QList<EmoticonSubstitutionInfo> infos, UndoStack* stack, UndoCommandBase* parent);
  explicit EmoticonsSubstituteUndoCommand(const EmoticonsSubstituteUndoCommand* other);

  UndoCommandBase* clone() const override;

  const QList<EmoticonSubstitutionInfo>& infos() const { return m_infos; }

 protected:
  void doUndo() override;
  void doRedo() override;

 private:
  void substituteEmoticons(bool undo);

  QList<EmoticonSubstitutionInfo> m_infos;
};

class EmoticonsSubstituteUndoCommandHelper {
 public:
  explicit EmoticonsSubstituteUndoCommandHelper(UndoStack* stack) : m_stack(stack) {}

  // Null when nothing is to be substituted; otherwise the new command is already the parent's child.
  EmoticonsSubstituteUndoCommand* createEmoticonsSubstituteCommandsIfNeededInRange(int start, int end,
                                                                                  UndoCommandBase* parent) const;

 private:
  using Infos = QList<EmoticonsSubstituteUndoCommand::EmoticonSubstitutionInfo>;

  static const QRegularExpression& controlRegExp();
  static bool isEmoticonsEnabledAtPos(const QTextCursor& cursor);
  static QTextCursor nextControl(const QTextCursor& cursor, bool* isSmile);
  static Infos infosOf(const QList<EmoticonSearchResult>& results, bool toEmoticon);
  static Infos getEmoticonsSubstitutionList(const QTextCursor& cursor, bool unicode, bool enabled);
  static QTextCursor widenedToWords(const QTextCursor& range);
  // An emoji cluster that the object right before the widened range begins and the range's first
  // characters go on with (a flag's second half, a skin tone, a joiner and the next person)
  // becomes one picture in place of both; `rest` is the part of the range behind it. Only pictures
  // join, and with `emoticons` the set's emoticons too. None, and the whole range, when nothing
  // joins.
  static Infos joinedWithObjectBefore(const QTextCursor& widened, bool emoticons, QTextCursor* rest);
  // The infos with the colour emoji of the widened range that the emoticon set lacks added, as
  // emoji pictures, in the order of their positions.
  static Infos withEmojiPictures(const QTextCursor& widened, Infos infos);
  EmoticonsSubstituteUndoCommand* createUndoCommandForUnicodeEmoticons(const QTextCursor& range,
                                                                       UndoCommandBase* parent) const;
  EmoticonsSubstituteUndoCommand* createUndoCommandForSymbolicEmoticons(const QTextCursor& range,
                                                                        UndoCommandBase* parent) const;

  UndoStack* m_stack;
  static const QRegularExpression m_controlRegExp;
};

}  // namespace text_message_editor_gui_impl
