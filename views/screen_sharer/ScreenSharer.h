#pragma once
// Shares the user's screen into one room while it exists: shows the sharing control, captures and
// encodes what it frames, sends the frames to the server, and lets the viewer whom the user picks
// control the shared screen. Deleting it ends the sharing; it also ends itself when its control
// window is closed or the user may no longer share the screen in the room.
#include <QObject>

class ViewContext;

class ScreenSharer : public QObject {
 public:
  // Owned by the parent.
  static ScreenSharer* createImpl(qint64 roomId, ViewContext* viewContext, QObject* parent);

 protected:
  explicit ScreenSharer(QObject* parent) : QObject(parent) {}
};
