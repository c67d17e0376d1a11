#pragma once

#include <QtGlobal>

class QWidget;
class ViewContext;

// The tile of a user in a room. Null while no view registered its factory in ShellPlugins.
class InRoomUserWidget {
 public:
  static QWidget* createImpl(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent);
};
