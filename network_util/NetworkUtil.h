#pragma once

class QNetworkRequest;

// Tags HTTP requests with a small process-wide id so that their log lines can be paired.
class NetworkUtil {
 public:
  NetworkUtil() = delete;

  // Stores the next id (1 first, wrapping from 65535 to 0) in the request's User attribute.
  static void setNetworkRequestId(QNetworkRequest* request);
  // The stored id; 0 when the request has none.
  static int networkRequestId(const QNetworkRequest& request);
  static bool hasNetworkRequestId(const QNetworkRequest& request);
};
