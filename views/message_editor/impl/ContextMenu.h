#pragma once
// The message editor's context menu: the edit actions and, over a misspelt word, adding it to the
// user dictionary, ignoring it and the spelling suggestions. Lives as long as the menu it fills.
#include <QObject>

#include "views/message_editor/TextToken.h"

class QAction;
class QSignalMapper;
class QWidget;

namespace text_message_editor_gui_impl {

class TextEdit;

class ContextMenu : public QObject {
  Q_OBJECT

 public:
  ContextMenu(const TextToken& token, TextEdit* textEdit, QWidget* menu);

  // The kit's pop-up menu or a plain menu, as the configuration says; returns the menu, which
  // deletes itself once closed.
  static QWidget* popup(const TextToken& token, TextEdit* textEdit, const QPoint& globalPos);

 private slots:
  void onAddWordToDictionaryActionTriggered();
  void onIgnoreAllActionTriggered();
  void onSpellCheckerSuggestionActionTriggered(const QString& suggestion);

 private:
  void addAction(QAction* action);
  void addSeparator();

  TextToken m_token;
  TextEdit* m_textEdit;
  QWidget* m_menu;
  QSignalMapper* m_signalMapper;
};

}  // namespace text_message_editor_gui_impl
