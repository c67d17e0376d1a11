/*
 * Fills a pop-up menu for the message editor and carries out its spelling entries. The ContextMenu
 * is a child of the menu that popup() creates, and the actions start as children of the
 * ContextMenu, so deleting the menu frees them all. The token passed in is kept until an entry is
 * triggered, which then acts on that word.
 */
#include "views/message_editor/impl/ContextMenu.h"

#include <QDebug>
#include <QSignalMapper>
#include <QTextCursor>

#include "look/Glyphs.h"
#include "views/message_editor/TextMessageEditorSpellChecker.h"
#include "views/message_editor/TextMessageEditorViewConfig.h"
#include "views/message_editor/impl/EditActions.h"
#include "views/message_editor/impl/Msg.h"
#include "views/message_editor/impl/TextEdit.h"
#include "widgets/context_menu_base/ContextMenuBase.h"
#include "widgets/maction/MAction.h"
#include "widgets/mmenu/MMenu.h"

namespace text_message_editor_gui_impl {

QWidget* ContextMenu::popup(const TextToken& token, TextEdit* textEdit, const QPoint& globalPos) {
  if (textEdit->config()->isMMenuContextMenuEnabled()) {
    auto* menu = new MMenu(textEdit);
    // The menu owns this object as its parent. It has to be built before popup() so that the
    // entries are there when the menu opens.
    new ContextMenu(token, textEdit, menu);
    menu->popup();
    return menu;
  }
  auto* menu = new ContextMenuBase(textEdit);
  new ContextMenu(token, textEdit, menu);
  menu->popup(globalPos);
  return menu;
}

ContextMenu::ContextMenu(const TextToken& token, TextEdit* textEdit, QWidget* menu)
    : QObject(menu), m_token(token), m_textEdit(textEdit), m_menu(menu), m_signalMapper(new QSignalMapper(this)) {
  // An action's trigger carries no suggestion text, so the mapper sits between the actions and the
  // slot and passes on the string mapped to the sender.
  connect(m_signalMapper, &QSignalMapper::mappedString, this, &ContextMenu::onSpellCheckerSuggestionActionTriggered);
  addAction(new UndoAction(textEdit, this));
  addAction(new RedoAction(textEdit, this));
  addSeparator();
  addAction(new CutAction(textEdit, this));
  addAction(new CopyAction(textEdit, this));
  addAction(new PasteAction(textEdit, this));
  addSeparator();
  addAction(new SelectAllAction(textEdit, this));

  TextMessageEditorSpellChecker* checker = textEdit->spellChecker();
  // Spelling entries need an enabled checker and a non-empty word that it rejects; over a URL or a
  // separator the menu ends at the select-all action. The checker's null test has to come first.
  if (!checker || !checker->isEnabled() || token.isNull || token.type != TextToken::Word || token.text.isEmpty() ||
      checker->isWordCorrect(token.text)) {
    return;
  }
  addSeparator();
  auto* addWord = new MAction(Glyphs::plus(), Msg::addWordToUserDictionary(), this);
  connect(addWord, &QAction::triggered, this, &ContextMenu::onAddWordToDictionaryActionTriggered);
  addAction(addWord);
  auto* ignoreAll = new MAction(Msg::ignoreAll(), this);
  connect(ignoreAll, &QAction::triggered, this, &ContextMenu::onIgnoreAllActionTriggered);
  addAction(ignoreAll);
  for (const QString& suggestion : checker->suggestionList(token.text)) {
    auto* action = new MAction(suggestion, this);
    m_signalMapper->setMapping(action, suggestion);
    connect(action, &QAction::triggered, m_signalMapper, qOverload<>(&QSignalMapper::map));
    addAction(action);
  }
}

void ContextMenu::addAction(QAction* action) {
  if (auto* mmenu = qobject_cast<MMenu*>(m_menu)) {
    mmenu->addAction(action);
  } else if (auto* qmenu = qobject_cast<QMenu*>(m_menu)) {
    qmenu->addAction(action);
  } else {
    // An action for a menu of neither type is not shown; it is only handed to the menu, which
    // deletes it as its child.
    qCritical().noquote() << "Unknown context menu type:" << m_menu->metaObject()->className();
    action->setParent(m_menu);
  }
}

void ContextMenu::addSeparator() {
  if (auto* mmenu = qobject_cast<MMenu*>(m_menu)) {
    mmenu->beginSection();
  } else if (auto* qmenu = qobject_cast<QMenu*>(m_menu)) {
    qmenu->addSeparator();
  } else {
    qCritical().noquote() << "Unknown context menu type:" << m_menu->metaObject()->className();
  }
}

void ContextMenu::onAddWordToDictionaryActionTriggered() {
  // Fetched again at the trigger, since the checker may have been detached while the menu was
  // open.
  if (TextMessageEditorSpellChecker* checker = m_textEdit->spellChecker()) {
    checker->addWordToUserDictionary(m_token.text);
    // Comes after the checker has taken the word, so that the highlighting works with the new
    // verdict.
    m_textEdit->rehighlight();
  }
}

void ContextMenu::onIgnoreAllActionTriggered() {
  if (TextMessageEditorSpellChecker* checker = m_textEdit->spellChecker()) {
    checker->setWordIgnored(m_token.text);
    m_textEdit->rehighlight();
  }
}

// Replaces the token's range: a pos of 4 and the word "teh" give an endPos of 7, so characters 4
// to 6 go. The positions date from the menu's creation and hold only while the text is unchanged.
// The edit block makes the replacement one undo step, and setTextCursor() leaves the caret behind
// the new word.
void ContextMenu::onSpellCheckerSuggestionActionTriggered(const QString& suggestion) {
  QTextCursor cursor(m_textEdit->document());
  cursor.beginEditBlock();
  Utils::select(&cursor, m_token.pos, m_token.endPos());
  cursor.insertText(suggestion);
  m_textEdit->setTextCursor(cursor);
  cursor.endEditBlock();
}

}  // namespace text_message_editor_gui_impl

#include "views/message_editor/impl/moc_ContextMenu.cpp"
