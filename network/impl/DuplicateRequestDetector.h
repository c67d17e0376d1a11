#pragma once
#include <QObject>

#include <memory>

class GreenTimer;
class Request;

namespace network_impl {

// Cancels a user-triggered request that repeats the previous one within 5 s (a double click, an
// impatient second press). Two requests are the same when type and arguments match; their ids
// do not count.
class DuplicateRequestDetector : public QObject {
  Q_OBJECT

 public:
  static constexpr int ForgetAfterMillis = 5000;

  explicit DuplicateRequestDetector(QObject* parent = nullptr);
  ~DuplicateRequestDetector() override;

  // Whether the request repeats the latest one; remembers it as the latest in every case.
  bool checkForDuplication(const Request& request);
  bool isRequestSameAsLatest(const Request& request) const;

 private slots:
  void deleteLatestRequest();

 private:
  GreenTimer* m_timer;
  std::unique_ptr<Request> m_latestRequest;
};

}  // namespace network_impl
