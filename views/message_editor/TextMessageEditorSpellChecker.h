#pragma once
// The spell checker as the message editor sees it; the host adapts its spell-checking service.
#include <QList>
#include <QObject>
#include <QString>

#include "views/message_editor/TextToken.h"

class TextMessageEditorSpellChecker : public QObject {
  Q_OBJECT

 public:
  explicit TextMessageEditorSpellChecker(QObject* parent) : QObject(parent) {}

  virtual bool isEnabled() const = 0;
  virtual bool isWordCorrect(const QString& word) const = 0;
  // In the order to offer them.
  virtual QList<QString> suggestionList(const QString& word) const = 0;
  virtual void addWordToUserDictionary(const QString& word) = 0;
  // In text order, positions relative to the text.
  virtual QList<TextToken> splitTextIntoTokens(const QString& text) const = 0;
  // The first token that holds the position, both ends included (so the end of a word still
  // names the word); the null token when none does.
  virtual TextToken tokenAtPosition(const QString& text, int position) const;
  virtual void showSpellCheckerOptions() const = 0;
  virtual void setWordIgnored(const QString& word) = 0;
  virtual bool isSeparator(unsigned short character) const = 0;

 signals:
  // After the checker was configured anew or a word was added to the user dictionary.
  void configured();
};
