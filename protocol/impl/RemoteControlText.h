#pragma once
// Pieces of the debug texts of the remote control messages that ToStringHelper does not format
// this way by itself.
#include <QByteArray>
#include <QString>

#include "core/prime/FlatSet.h"

namespace protocol_impl {

class RemoteControlText {
 public:
  RemoteControlText() = delete;

  // "[3,5]": the ids in decimal, ascending, without spaces.
  static QString userIds(const FlatSet<long long>& userIds);
  // "QByteArray[size=12]": the length only, never the bytes.
  static QString byteArraySize(const QByteArray& bytes);
};

}  // namespace protocol_impl
