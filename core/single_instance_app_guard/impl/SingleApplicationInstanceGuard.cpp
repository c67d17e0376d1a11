#include "core/single_instance_app_guard/SingleApplicationInstanceGuard.h"

#include <QCoreApplication>

#include "core/single_instance_app_guard/impl/SingleApplicationInstanceGuardImpl.h"

using single_instance_app_guard_impl::SingleApplicationInstanceGuardImpl;

namespace {

SingleApplicationInstanceGuard* g_global = nullptr;

// Releases the segment and closes the server while the application object still exists.
void deleteGlobalGuard() {
  delete g_global;
  g_global = nullptr;
}

}  // namespace

SingleApplicationInstanceGuard* SingleApplicationInstanceGuard::global() {
  if (!g_global) {
    g_global = new SingleApplicationInstanceGuard(SingleApplicationInstanceGuardImpl::uniqueApplicationId());
    qAddPostRoutine(deleteGlobalGuard);
  }
  return g_global;
}

SingleApplicationInstanceGuard::SingleApplicationInstanceGuard(const QString& applicationId, QObject* parent)
    : QObject(parent), m_impl(new SingleApplicationInstanceGuardImpl(applicationId, this)) {
  // Queued, so that receivers run from the event loop and never inside the socket's handler.
  connect(m_impl, &SingleApplicationInstanceGuardImpl::messageFromSecondary, this,
          &SingleApplicationInstanceGuard::emitMessageFromSecondary, Qt::QueuedConnection);
}

SingleApplicationInstanceGuard::~SingleApplicationInstanceGuard() = default;

bool SingleApplicationInstanceGuard::isPrimary() const {
  return m_impl->isPrimary();
}

void SingleApplicationInstanceGuard::sendMessage(const QByteArray& message) {
  m_impl->sendMessage(message);
}

QString SingleApplicationInstanceGuard::uniqueApplicationId() {
  return SingleApplicationInstanceGuardImpl::uniqueApplicationId();
}

void SingleApplicationInstanceGuard::emitMessageFromSecondary(const QByteArray& message) {
  emit messageFromSecondary(message);
}

#include "core/single_instance_app_guard/moc_SingleApplicationInstanceGuard.cpp"
