#pragma once
// The base of the synchronisation routines: one awaited request at a time, sent unwatched, whose
// response alone reaches processResponse(); questions asked ahead of the step that needs their
// answer; the routine's own progress and display text.
#include <QByteArray>
#include <QHash>
#include <QSharedPointer>
#include <QString>

#include <functional>

#include "controller/impl/InteractionRoutine.h"
#include "controller/impl/ProgressInterval.h"

class Request;
class Response;

namespace controller_impl {

class AbstractSyncRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  // How many passes in a row may leave a routine's local data unchanged while the server still
  // disagrees before the routine gives up: a server whose checksums can never be matched must
  // not keep a cycle going forever.
  static constexpr int MaxFruitlessPasses = 3;

  AbstractSyncRoutine(ControllerNeeds* needs, QObject* parent);

  void onNetworkMessage(const NetworkMessage& message) override;

  double progress() const { return m_progress; }
  const ProgressInterval& progressInterval() const { return m_progressInterval; }
  void setProgressInterval(const ProgressInterval& interval) { m_progressInterval = interval; }
  const QString& displayText() const { return m_displayText; }
  // -1 when none is awaited.
  int awaitedRequestId() const { return m_awaitedRequestId; }
  // The routine gave up before the local data agreed with the server's.
  bool isFailed() const { return m_isFailed; }

  void sendToServer(const Request& request);
  void updateProgress(int done, int total);

 public slots:
  virtual void start() = 0;

 signals:
  void progressChanged();
  // Exactly once.
  void finished();

 protected:
  virtual void processResponse(const Response& response) = 0;

  void setDisplayText(const QString& text) { m_displayText = text; }
  // Logs the reason at critical level, marks the routine failed and finishes it.
  void finishWithFailure(const QString& reason);
  // Records what a pass found (the state of both sides where they differ) and tells whether the
  // last MaxFruitlessPasses passes in a row found the very same: nothing a pass does brings them
  // closer, and the routine is to give up.
  bool isStuckAfterPass(const QByteArray& passFingerprint);

  // A question whose answer depends on the server's data alone goes out ahead of the step that
  // needs it, so that the server answers while the client writes; send() sends it as sendToServer
  // would, and the answer is kept under the question's name, unprocessed, until ask() names it.
  void askAhead(const QByteArray& question, const std::function<void()>& send);
  // The step that needs the answer: one kept is processed at once, one on its way becomes the
  // awaited response, and otherwise send() asks now.
  void ask(const QByteArray& question, const std::function<void()>& send);
  // The answer kept for the question, without taking it; null when none is kept.
  QSharedPointer<Response> answerAskedAhead(const QByteArray& question) const;
  // Drops what was asked ahead, answered or not: an answer is no newer than the pass it came
  // with, and a later pass asks again.
  void forgetAskedAhead();
  // An answer to a question asked ahead has come and is kept.
  virtual void onAnsweredAhead(const QByteArray& question);

 private:
  int m_awaitedRequestId = -1;
  QHash<int, QByteArray> m_questionsAskedAheadByRequestId;
  QHash<QByteArray, QSharedPointer<Response>> m_answersAheadByQuestion;
  ProgressInterval m_progressInterval;
  double m_progress = 0.0;
  QString m_displayText;
  bool m_isFailed = false;
  QByteArray m_previousPassFingerprint;
  int m_fruitlessPassCount = 0;
};

}  // namespace controller_impl
