#pragma once
// Follows one text message: the update batches that hold it and its deletion.
#include <QObject>
#include <QtGlobal>

#include "model_types/TextMessage.h"

class Engine;
class EngineEvent;

class TextMessageWatcher : public QObject {
  Q_OBJECT

 public:
  TextMessageWatcher(qint64 textMessageId, Engine* engine, QObject* parent);

 signals:
  // The old message is the null message when the batch did not carry it.
  void textMessageUpdated(const TextMessage& textMessage, const TextMessage& oldTextMessage);
  void textMessageDeleted();

 private slots:
  void onEngineEvent(const EngineEvent& engineEvent);

 private:
  qint64 m_textMessageId;
};
