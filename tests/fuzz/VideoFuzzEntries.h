#pragma once
// Checks of the video byte-form readers on arbitrary bytes, shared by the libFuzzer targets and by
// the test that replays the saved corpus. Each returns an empty text when every property held.
#include <QByteArray>
#include <QString>

namespace video_fuzz {

// Reads the bytes as an encoded video frame; what reads writes back and reads again equal.
QString checkEncodedVideoFrameInput(const QByteArray& input);
// Reads the bytes as a side-data list; what reads writes back byte for byte and reads again equal.
QString checkVideoPacketExtraDataInput(const QByteArray& input);

}  // namespace video_fuzz
