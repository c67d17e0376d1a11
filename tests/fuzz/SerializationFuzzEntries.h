#pragma once
// Checks of the serialization readers on arbitrary bytes, shared by the libFuzzer targets and by the
// test that replays the saved corpus. Each returns an empty text when every property held, or a
// description of the first one that failed.
#include <QByteArray>
#include <QString>

namespace serialization_fuzz {

// Parses the bytes as an argument list, an argument map and through the sequential reader, reads
// every element back and re-encodes what it read.
QString checkArgListInput(const QByteArray& input);

// Feeds the bytes to the frame reader as a TCP stream. The first byte picks the size of the
// arrivals, the second the data length limit; the frames must not depend on the arrival size and
// the buffer must never keep more than one incomplete frame.
QString checkDataFrameInput(const QByteArray& input);

}  // namespace serialization_fuzz
