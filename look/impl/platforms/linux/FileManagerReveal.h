#pragma once
// The file manager step of DesktopUtil on Linux: the org.freedesktop.FileManager1 service on the
// session bus shows a file selected in its folder, or opens a folder.
#include <QString>

namespace look_impl {

// False when no file manager answers on the session bus.
bool showInFileManager(const QString& path);

}  // namespace look_impl
