#pragma once
// Checks of the message factory on arbitrary bytes, shared by the libFuzzer target and by the
// test that replays the saved corpus. Returns an empty text when every property held, or a
// description of the first one that failed.
#include <QByteArray>
#include <QString>

namespace protocol_fuzz {

// Reads the bytes as a received envelope. A message that comes out must be of the class its type
// names, clone exactly, and read back from its own envelopes, plain and compressed.
QString checkNetworkMessageInput(const QByteArray& input);

}  // namespace protocol_fuzz
