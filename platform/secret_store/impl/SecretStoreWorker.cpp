#include "platform/secret_store/impl/SecretStoreWorker.h"

namespace platform_secret_store_impl {

SecretStoreWorker::SecretStoreWorker(std::unique_ptr<SecretStoreBackend> backend) : m_backend(std::move(backend)) {}

SecretStoreWorker::~SecretStoreWorker() = default;

void SecretStoreWorker::post(Request request) {
  QMetaObject::invokeMethod(
      this,
      [this, request = std::move(request)]() {
        m_requests.push_back(request);
        runQueued();
      },
      Qt::QueuedConnection);
}

void SecretStoreWorker::runQueued() {
  // A back end that answers within the call finishes a request inside this loop; looping instead
  // of recursing keeps a long queue from growing the stack.
  if (m_isInsideRunQueued) {
    return;
  }
  m_isInsideRunQueued = true;
  while (!m_isRequestRunning && !m_requests.empty()) {
    Request request = std::move(m_requests.front());
    m_requests.pop_front();
    m_isRequestRunning = true;
    request(*m_backend, [this] {
      m_isRequestRunning = false;
      runQueued();
    });
  }
  m_isInsideRunQueued = false;
}

}  // namespace platform_secret_store_impl

#include "platform/secret_store/impl/moc_SecretStoreWorker.cpp"
