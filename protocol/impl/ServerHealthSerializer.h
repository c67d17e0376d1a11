#pragma once
// The byte form of a server health sample inside ServerHealthResponse.
#include <QByteArray>

class QueldaServerHealth;

namespace protocol_impl {

class ServerHealthSerializer {
 public:
  ServerHealthSerializer() = delete;

  // An argument list of the fifteen figures: eight Int64, three Double, four Int32. The null flag
  // does not travel, so a null sample reads back as a sample of zeros that is not null.
  static QByteArray toByteArray(const QueldaServerHealth& health);
  // On false, after a critical log line, *health keeps its value. Elements after the fifteenth are
  // ignored.
  static bool fromByteArray(const QByteArray& bytes, QueldaServerHealth* health);
};

}  // namespace protocol_impl
