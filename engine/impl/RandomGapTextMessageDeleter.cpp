/*
 * Deletes text messages in runs of random length, with runs of random length left standing between
 * them. Starting collects the message ids of all rooms into one queue, and a repeating timer then
 * works it off from the front. When the queue is empty the object deletes itself, so it must live
 * on the heap.
 */
#include "engine/RandomGapTextMessageDeleter.h"

#include <QRandomGenerator>
#include <QTimer>

#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessage.h"

RandomGapTextMessageDeleter::RandomGapTextMessageDeleter(Engine* engine, QObject* parent)
    : QObject(parent), m_engine(engine), m_randomSource([] { return QRandomGenerator::global()->generate(); }) {}

void RandomGapTextMessageDeleter::startAndDeleteLater() {
  // Runs go on across room boundaries.
  const RoomSet rooms = m_engine->roomEngine()->allRooms();
  for (const Room& room : rooms.list())
    m_textMessageIdsToProcess.append(m_engine->textMessageEngine()->textMessageIdToLastModifiedMap(room.roomId()).keys());
  // Being a child of this object, the timer goes with it and cannot fire afterwards.
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &RandomGapTextMessageDeleter::onService);
  timer->setInterval(kServiceIntervalMillis);
  timer->start();
}

QList<qint64> RandomGapTextMessageDeleter::takeRandomSubvectorFromTextMessageIdsToProcess() {
  if (m_textMessageIdsToProcess.isEmpty())
    return QList<qint64>();
  // The 64-bit product keeps the upper bits that the shift needs. With maxLength 10, a random 0
  // gives length 1, 2147483648 gives 1 + 5 = 6, and the largest 32-bit value gives 1 + 9 = 10.
  const quint64 maxLength = quint64(qMin<qsizetype>(m_textMessageIdsToProcess.size(), kMaxRunLength));
  // Uniform between 1 and maxLength inclusive.
  const qsizetype length = qsizetype(1 + ((maxLength * quint64(m_randomSource())) >> 32));
  QList<qint64> run = m_textMessageIdsToProcess.first(qMin(length, m_textMessageIdsToProcess.size()));
  m_textMessageIdsToProcess.remove(0, run.size());
  return run;
}

void RandomGapTextMessageDeleter::onService() {
  if (m_textMessageIdsToProcess.isEmpty()) {
    deleteLater();
    return;
  }
  takeRandomSubvectorFromTextMessageIdsToProcess();  // the gap: these stay
  TextMessageEngine* textMessageEngine = m_engine->textMessageEngine();
  // If the gap used up the queue, this run is empty and the next tick ends the work.
  for (const qint64 textMessageId : takeRandomSubvectorFromTextMessageIdsToProcess()) {
    // Replies go with their top-level message and may be gone already.
    if (!textMessageEngine->findTextMessageByTextMessageId(textMessageId).isNull())
      textMessageEngine->deleteTextMessageByTextMessageId(textMessageId);
  }
}

#include "engine/moc_RandomGapTextMessageDeleter.cpp"
