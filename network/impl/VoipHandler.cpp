/*
 * Runs a VoipHandlerServant on its own thread and acts for it on the owner's thread. Changes go
 * over as lambdas posted with invokeMethod, each holding copies of its arguments, and the
 * servant's signals come back through queued connections. The start goes another way: the thread's
 * started signal calls create directly, before the event loop takes any posted call, so a setter
 * called right after the constructor acts on a servant that is already set up.
 */
#include "network/impl/VoipHandler.h"

#include <QMetaObject>

#include "core/execution_monitor/ActiveObjectThread.h"
#include "media/voice_engine/VoipConfig.h"
#include "media/voice_engine/VoipStats.h"
#include "network/AudioSetConfig.h"
#include "network/NetworkIntercomSummary.h"
#include "network/ProxySettings.h"
#include "network/impl/VoipHandlerServant.h"

namespace network_impl {

VoipHandler::VoipHandler(const QByteArray& userSessionId, const HostPort& serverHostPort,
                         const ProxySettings& proxySettings, const VoipConfig& voipConfig,
                         const AudioSetConfig& audioSetConfig, const NetworkIntercomSummary& summary,
                         const QByteArray& udpCryptKey, QObject* parent)
    : QObject(parent), m_servant(new VoipHandlerServant) {
  // The stats cross threads in a queued signal, which needs the type registered.
  qRegisterMetaType<VoipStats>();
  auto* thread = new ActiveObjectThread(m_servant, this);
  m_thread = thread;
  VoipHandlerServant* servant = m_servant;
  // The started signal is emitted from the new thread, so the direct connection runs create there.
  // The lambda captures by value, because the constructor may have returned by then and its
  // reference arguments may be gone.
  connect(
      thread, &QThread::started, servant,
      [=] { servant->create(userSessionId, serverHostPort, proxySettings, summary, voipConfig, audioSetConfig, udpCryptKey); },
      Qt::DirectConnection);
  connect(m_servant, &VoipHandlerServant::voipStatsChanged, this, &VoipHandler::voipStatsChanged);
  connect(m_servant, &VoipHandlerServant::nextAudioFrameReceived, this, &VoipHandler::nextAudioFrameReceived);
  connect(m_servant, &VoipHandlerServant::udpBytesSent, this, &VoipHandler::udpBytesSent);
  connect(m_servant, &VoipHandlerServant::udpBytesReceived, this, &VoipHandler::udpBytesReceived);
  thread->start(QThread::TimeCriticalPriority);
}

VoipHandler::~VoipHandler() {
  // Waits for the voice thread, so that the worker, its socket and its devices are gone when the
  // link is.
  if (m_thread) {
    // Without the exit the event loop would go on and the wait would not end.
    m_thread->exit(0);
    m_thread->wait();
    delete m_thread.data();
  }
}

void VoipHandler::setUdpCryptKey(const QByteArray& udpCryptKey) {
  QMetaObject::invokeMethod(m_servant, [servant = m_servant, udpCryptKey] { servant->setUdpCryptKey(udpCryptKey); });
}

void VoipHandler::setVoipConfig(const VoipConfig& config) {
  QMetaObject::invokeMethod(m_servant, [servant = m_servant, config] { servant->setVoipConfig(config); });
}

void VoipHandler::setAudioSetConfig(const AudioSetConfig& config) {
  QMetaObject::invokeMethod(m_servant, [servant = m_servant, config] { servant->setAudioSetConfig(config); });
}

void VoipHandler::setNetworkIntercomSummary(const NetworkIntercomSummary& summary) {
  QMetaObject::invokeMethod(m_servant, [servant = m_servant, summary] { servant->setNetworkIntercomSummary(summary); });
}

void VoipHandler::setClientServerTimeDiff(qint64 diffMillis) {
  QMetaObject::invokeMethod(m_servant, [servant = m_servant, diffMillis] { servant->setClientServerTimeDiff(diffMillis); });
}

}  // namespace network_impl

#include "network/impl/moc_VoipHandler.cpp"
