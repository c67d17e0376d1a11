#pragma once
// The client's light or dark palette for every window of the process, from the application's
// start to its end: the palette follows the settings (and the desktop's colour scheme when the
// user asked for that), and the application's palette follows it, so that a message box or dialog
// shown before the main window exists or after it is gone (the cache clearing dialog, a database
// failure) looks like the rest of the client. The application object owns it; the application's
// palette from before comes back when it ends.
#include <QObject>

class ClientPalette : public QObject {
 public:
  explicit ClientPalette(QObject* parent = nullptr);
};
