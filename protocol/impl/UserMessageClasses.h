#pragma once
// The message classes about accounts, pictures, presence, sessions, self-registration, permissions and server options: the include of each class, and its line
// X(ClassName) in the list below (ClassName is also the name of its type in NetworkMessageType).

#define QUELDA_USER_MESSAGE_CLASSES(X) \
  /* one X(...) line per class */
