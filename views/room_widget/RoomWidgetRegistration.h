#pragma once
// What the program's start calls to put the real room view into the shell's factory table.
namespace room_widget {

// Fills ShellPlugins::instance().roomWidget; the shell's RoomWidget::createImpl then makes the
// real view of a room.
void registerRoomWidget();

}  // namespace room_widget
