#pragma once
// The room view's own texts in the display language.
#include <QString>

namespace room_widget_impl::texts {

const QString& messenger();
// Follows the publisher's name directly: "Alice's Screen".
const QString& possessiveScreen();
// The toggle side bar action: inside the carousel layout, and to show or to hide the pane.
const QString& roomSidebar();
const QString& showRoomSidebar();
const QString& hideRoomSidebar();
// Precedes "(room name)" in the tool bar while a discussion is shown.
const QString& discussionPrefix();
const QString& openFileSecurityWarning();
// %1 is the file's name, as HTML.
const QString& fileIsExecutableQuestion();

}  // namespace room_widget_impl::texts

namespace room_widget_impl::texts {

// Screen sharing and recorded meetings.
const QString& shareScreen();
const QString& screenSharingAccessDenied();
// The second line of the access warning, by what keeps the screen from being shared: the
// application is missing from the system's privacy settings, no X server answers, or a Wayland
// desktop has no screen cast portal.
const QString& screenSharingAccessExplanation();
const QString& screenSharingNeedsXServer();
const QString& screenSharingNeedsScreenCastPortal();
// %1 is the room's display name.
const QString& recordedInRoom();
const QString& meetingWasRecordedToFile();
const QString& sendToRoom();
const QString& recordedRoom();
const QString& otherRoom();
const QString& openWithDefaultPlayer();
const QString& showInFolder();
const QString& deleteRecord();
const QString& error();
const QString& meetingRecordingFileNotFound();
const QString& selectRoom();
const QString& sendRecording();
// %1 is the room's display name in double quotes.
const QString& meetingRecordingWillBeSentToRoom();
const QString& deleteRecording();
const QString& meetingRecordingWillBeDeleted();

}  // namespace room_widget_impl::texts
