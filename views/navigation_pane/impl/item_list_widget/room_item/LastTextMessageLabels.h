#pragma once
// The two lines of a room item about the room's latest activity: when its latest top-level
// message was written (or, during a message search, the message of the first hit), and that
// message's text on one line with the search hits in it marked.
#include <QList>

#include "widgets/mlabel/MLabel.h"

class EngineEvent;
class Model;
class ModelEvent;
class TextMessage;
class TextMessageSearchResult;
class TextMessageUtil;

namespace navigation_pane_impl {

class LastTextMessageTextLabel : public MLabel {
 public:
  LastTextMessageTextLabel(qint64 roomId, Model* model, QWidget* parent);
  // Shows `lastMessage`, the room's latest top-level message read by the caller.
  LastTextMessageTextLabel(qint64 roomId, Model* model, const TextMessage& lastMessage, QWidget* parent);

  qint64 shownTextMessageId() const { return m_textMessageId; }

  void refresh();
  void refresh(const TextMessage& lastMessage);
  void onModelEvent(const ModelEvent& event);
  void onEngineEvent(const EngineEvent& event);
  // The text matches of the search in that message, in order; currentIndex becomes the position
  // of the search's current hit among them, or stays as it was.
  QList<TextMessageSearchResult*> searchResults(qint64 textMessageId, int* currentIndex) const;
  QString prefixText(const TextMessage& textMessage) const;

  // Every whitespace run collapsed into one space, with the highlights moved and shrunk so that
  // they keep covering the same characters.
  static QString collapseWhitespace(const QString& text, QList<TextHighlight>* highlights);
  // MarkupBounds::preview() of the collapsed text, collapsing no further than the preview reaches,
  // with no more colour emoji than a preview keeps (EmojiPictures::cutBeforeEmoji).
  static QString collapsedPreview(const QString& text);
  // collapsedPreview() of the text with its mention tags turned into user names, naming no further
  // than the preview reaches.
  static QString collapsedPreviewWithUserNames(const QString& text, const TextMessageUtil& util);

 private:
  void connectAndSetFont();

  qint64 m_roomId;
  Model* m_model;
  qint64 m_textMessageId = -1;
};

class LastTextMessageTimeLabel : public MLabel {
 public:
  LastTextMessageTimeLabel(qint64 roomId, Model* model, QWidget* parent);
  // `lastMessage` is the room's latest top-level message read by the caller.
  LastTextMessageTimeLabel(qint64 roomId, Model* model, const TextMessage& lastMessage, QWidget* parent);

  void refresh();
  void refresh(const TextMessage& lastMessage);
  // The message of the search's first hit, or the null message.
  TextMessage refreshFromSearchEngine();
  void onModelEvent(const ModelEvent& event);
  void onEngineEvent(const EngineEvent& event);

 private:
  void connectAndStepFont();
  void showMessage(const TextMessage& message);

  qint64 m_roomId;
  Model* m_model;
};

}  // namespace navigation_pane_impl
