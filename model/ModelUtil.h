#pragma once
// Small questions about the model that several views ask.
#include <QtGlobal>

#include "model_types/User.h"

class Model;

class ModelUtil {
 public:
  ModelUtil() = delete;

  // Whether my talk switch is on in any room that has a runtime room object.
  static bool isTalkToAnyRoomEnabled(Model* model);
  // The other member of a private room; the null user, with a log line, when the room is not a
  // private room of mine with exactly one other stored member.
  static User privateRoomPeer(qint64 roomId, Model* model);
};
