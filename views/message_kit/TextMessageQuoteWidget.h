#pragma once
// A compact quote of a message: its author above the first two lines of its text as plain text,
// behind a vertical bar. It follows later edits of the quoted message by itself; a deleted
// message leaves the last text shown. GUI thread only.
#include <QWidget>

class Engine;
class EngineEvent;
class MLabel;
class TextMessage;
class UserDisplayNameLabel;
class ViewContext;

class TextMessageQuoteWidget : public QWidget {
 public:
  TextMessageQuoteWidget(qint64 textMessageId, ViewContext* viewContext, QWidget* parent);

  qint64 textMessageId() const { return m_textMessageId; }
  UserDisplayNameLabel* authorLabel() const { return m_authorLabel; }
  MLabel* textLabel() const { return m_textLabel; }

  void refreshTextMessageText(const TextMessage& textMessage);
  virtual void onEngineEvent(const EngineEvent& event);

  // The quoted text as shown: mentions as names, markup turned into plain text, runs of blanks
  // made one, empty lines dropped.
  static QString quoteTextOf(const TextMessage& textMessage, const QString& textWithUserNames);
  // What the quote shows of the stored message: its text bounded, mentions as names, the quoted
  // text cut to a preview.
  static QString shownQuoteText(Engine* engine, const TextMessage& textMessage);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qint64 m_textMessageId;
  ViewContext* m_viewContext;
  UserDisplayNameLabel* m_authorLabel;
  MLabel* m_textLabel;
};
