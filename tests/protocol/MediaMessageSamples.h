#pragma once
// Non-null messages of every call, audio frame, intercom, camera video, screen sharing and remote
// control class, with every field away from its default, for the checks that must hold for every
// message of these families.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "MessageTableChecks.h"

class QueldaVideoFrame;
class SvcVideoFrame;

namespace protocol_test {

// Values that no debug text or log line may ever show, in any form.
struct MediaSecrets {
  // The 32-byte voice key.
  static QByteArray udpCryptKey();
  static QString voIPDeviceToken();
  // Each secret as text or raw bytes, and as the hexadecimal and Base64 forms of its bytes.
  static QStringList forms();
};

struct MediaSampleValues {
  static QByteArray callId();
  static QueldaVideoFrame videoFrame();
  static SvcVideoFrame svcVideoFrame();
  // The byte form of a remote viewer's mouse event: the type byte 1, then the argument list of
  // the viewer id, the position and the buttons.
  static QByteArray mouseEventData(long long viewerUserId);
};

// One sample per class, with the leading elements its reader needs. The list of intercom summaries
// reads at any whole number of records and RemoteControlEnabledEvent logs the reader's own error
// text instead of "Wrong args:", so their damaged lists are checked apart.
std::vector<MessageSample> mediaMessageSamples();

}  // namespace protocol_test
