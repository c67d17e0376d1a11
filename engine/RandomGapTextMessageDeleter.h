#pragma once
// A developer tool that punches random holes into the local history of every room: through all
// stored message ids it alternately keeps a random run and deletes the next one, a little on every
// turn of a timer, and deletes itself when it has been through all of them. Deletions take the
// engine's normal path, with their events.
#include <QList>
#include <QObject>
#include <QtGlobal>

#include <functional>

class Engine;

class RandomGapTextMessageDeleter : public QObject {
  Q_OBJECT

 public:
  static constexpr int kServiceIntervalMillis = 10;
  static constexpr int kMaxRunLength = 300;

  using RandomSource = std::function<quint32()>;

  RandomGapTextMessageDeleter(Engine* engine, QObject* parent);

  // Collects the ids of every room's messages (rooms and ids ascending) and starts the timer.
  void startAndDeleteLater();
  // Uniform 32-bit values; the process-wide generator unless replaced (tests).
  void setRandomSource(const RandomSource& randomSource) { m_randomSource = randomSource; }
  // Takes 1 to kMaxRunLength ids from the front of what is left; empty when nothing is left.
  QList<qint64> takeRandomSubvectorFromTextMessageIdsToProcess();

 public slots:
  // One step: keep a run, delete the next; ends the deleter when nothing is left.
  void onService();

 private:
  Engine* m_engine;
  QList<qint64> m_textMessageIdsToProcess;
  RandomSource m_randomSource;
};
