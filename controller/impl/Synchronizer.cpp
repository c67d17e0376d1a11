/*
 * Runs the cycle as a chain of slots: a stage makes its routine, connects it, starts it and
 * publishes its progress, and the routine's finished signal leads to the slot that retires it and
 * starts the next. A failure does not break the chain; it is gathered in m_isAnyRoutineFailed and
 * read once at the end. Because deleteLater leaves the object alive for a while, m_isEnded keeps
 * late signals from starting another stage.
 */
#include "controller/impl/Synchronizer.h"

#include <QDebug>

#include "controller/ControllerNeeds.h"
#include "controller/impl/AttachmentSyncRoutine.h"
#include "controller/impl/ChartWatch.h"
#include "controller/impl/SyncTexts.h"
#include "controller/impl/TextMessageSyncRoutine.h"
#include "controller/impl/UsersAndRoomsSyncRoutine.h"
#include "network/Network.h"
#include "network/NetworkState.h"

namespace controller_impl {

Synchronizer::Synchronizer(ControllerNeeds* needs, QObject* parent, ChartWatch* chartWatch)
    : QObject(parent), m_needs(needs), m_chartWatch(chartWatch) {}

void Synchronizer::startAndDeleteLater() {
  connect(m_needs->network(), &Network::networkStateChanged, this, &Synchronizer::onNetworkStateChanged);
  if (m_chartWatch && !m_chartWatch->mayAsk()) {
    qDebug() << "The users and rooms stay as they are: their chart cannot come now";
    // A skipped stage counts as failed, since no routine will run that could report it.
    m_isAnyRoutineFailed = true;
    startTextMessageStage();
    return;
  }
  auto* routine = new UsersAndRoomsSyncRoutine(m_needs, this, m_chartWatch);
  routine->setProgressInterval(ProgressInterval(0.01, 0.02));
  follow(routine, &Synchronizer::onAllUsersAndRelatedRoomsSyncRoutineFinished);
  routine->start();
  updateSyncProgressInfo(routine);
}

// Called before start(), so that a signal sent during the start is not missed.
void Synchronizer::follow(AbstractSyncRoutine* routine, void (Synchronizer::*onFinished)()) {
  connect(routine, &AbstractSyncRoutine::finished, this, onFinished);
  connect(routine, &AbstractSyncRoutine::progressChanged, this, &Synchronizer::onSyncRoutineProgressChanged);
}

void Synchronizer::retireFinishedRoutine() {
  // sender() is set only while a signal is being delivered, so this must be called directly from a
  // slot connected to finished.
  auto* routine = qobject_cast<AbstractSyncRoutine*>(sender());
  if (!routine)
    return;
  if (routine->isFailed())
    m_isAnyRoutineFailed = true;
  // The routine is still emitting its signal, so an immediate delete would destroy it under its
  // own call.
  routine->deleteLater();
}

void Synchronizer::onAllUsersAndRelatedRoomsSyncRoutineFinished() {
  if (m_isEnded)
    return;
  retireFinishedRoutine();
  startTextMessageStage();
}

void Synchronizer::startTextMessageStage() {
  // Runs beside the text messages on its own; its progress is not the cycle's.
  emit userPictureSyncDue();

  auto* routine = new TextMessageSyncRoutine(m_needs, this);
  routine->setProgressInterval(ProgressInterval(0.06, 0.9));
  follow(routine, &Synchronizer::onTextMessageSyncRoutineFinished);
  routine->start();
  updateSyncProgressInfo(routine);
}

void Synchronizer::onTextMessageSyncRoutineFinished() {
  if (m_isEnded)
    return;
  retireFinishedRoutine();
  auto* routine = new AttachmentSyncRoutine(m_needs, this);
  routine->setProgressInterval(ProgressInterval(0.91, 1.0));
  follow(routine, &Synchronizer::onAttachmentSyncRoutineFinished);
  routine->start();
  updateSyncProgressInfo(routine);
}

void Synchronizer::onAttachmentSyncRoutineFinished() {
  if (m_isEnded)
    return;
  retireFinishedRoutine();
  if (m_isAnyRoutineFailed) {
    qCritical() << "Synchronization cycle ended with local data that still differs from the server's.";
    setSyncProgressInfo(SyncProgressInfo(false, 1.0, SyncTexts::synchronizationFailed()));
  } else {
    setSyncProgressInfo(SyncProgressInfo(false, 1.0, SyncTexts::synchronizationCompletedSuccessfully()));
  }
  m_isEnded = true;
  deleteLater();
}

void Synchronizer::setSyncProgressInfo(const SyncProgressInfo& info) {
  m_syncProgressInfo = info;
  emit syncProgressInfoChanged();
}

void Synchronizer::updateSyncProgressInfo(AbstractSyncRoutine* currentRoutine) {
  const ProgressInterval& interval = currentRoutine->progressInterval();
  // Maps the routine's own 0 to 1 onto its share of the cycle: text messages half done give 0.06 +
  // 0.5 * (0.9 - 0.06) = 0.48.
  const double progress = interval.begin() + currentRoutine->progress() * (interval.end() - interval.begin());
  setSyncProgressInfo(SyncProgressInfo(true, progress, currentRoutine->displayText()));
}

void Synchronizer::onSyncRoutineProgressChanged() {
  auto* routine = qobject_cast<AbstractSyncRoutine*>(sender());
  if (!routine) {
    qCritical() << "AbstractSyncRoutine expected.";
    return;
  }
  updateSyncProgressInfo(routine);
}

void Synchronizer::onNetworkStateChanged() {
  // Only a lost connection matters here; the other changes of state leave the cycle running.
  if (!m_needs->network()->networkState().isOfflineOrServerUnreachable())
    return;
  if (m_isEnded)
    return;
  // Set before the report, so that a finished signal arriving during it starts nothing new.
  m_isEnded = true;
  setSyncProgressInfo(SyncProgressInfo());
  deleteLater();
}

}  // namespace controller_impl

#include "controller/impl/moc_Synchronizer.cpp"
