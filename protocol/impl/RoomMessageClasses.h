#pragma once
// The message classes about rooms, memberships, invites, nudges, text messages, reactions, issues, meetings, read marks and typing: the include of each class, and its line
// X(ClassName) in the list below (ClassName is also the name of its type in NetworkMessageType).

#define QUELDA_ROOM_MESSAGE_CLASSES(X) \
  /* one X(...) line per class */
