#pragma once
// Carries out a store's requests one at a time, in the order they were posted, on the thread the
// worker lives in. A request tells the worker when it is done, at once or later.
#include <QObject>

#include <deque>
#include <functional>
#include <memory>

#include "platform/secret_store/SecretStoreBackend.h"

namespace platform_secret_store_impl {

class SecretStoreWorker : public QObject {
  Q_OBJECT

 public:
  using Finished = std::function<void()>;
  using Request = std::function<void(SecretStoreBackend& backend, const Finished& finished)>;

  explicit SecretStoreWorker(std::unique_ptr<SecretStoreBackend> backend);
  ~SecretStoreWorker() override;

  // May be called from any thread.
  void post(Request request);

 private:
  void runQueued();

  // Touched on the worker's thread only.
  std::unique_ptr<SecretStoreBackend> m_backend;
  std::deque<Request> m_requests;
  bool m_isRequestRunning = false;
  bool m_isInsideRunQueued = false;
};

}  // namespace platform_secret_store_impl
