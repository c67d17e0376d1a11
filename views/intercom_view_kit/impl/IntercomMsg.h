#pragma once
// The user-visible texts of the intercom, in the display language of the moment they are read.
#include <QString>

namespace intercom_view_kit_impl {
namespace Msg {

const QString& listen();
const QString& talk();
const QString& watch();
const QString& stream();
const QString& recordMeeting();
const QString& stopRecording();
const QString& intercom();
const QString& meetingRecordingInProgress();
const QString& audio();
const QString& video();
const QString& microphoneAccessDenied();
const QString& microphoneAccessHint();
const QString& cameraAccessDenied();
const QString& cameraAccessHint();

}  // namespace Msg
}  // namespace intercom_view_kit_impl
