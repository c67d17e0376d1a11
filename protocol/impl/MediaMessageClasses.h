#pragma once
// The message classes about attachments, calls, audio, video, screen sharing, remote control and intercom: the include of each class, and its line
// X(ClassName) in the list below (ClassName is also the name of its type in NetworkMessageType).

#define QUELDA_MEDIA_MESSAGE_CLASSES(X) \
  /* one X(...) line per class */
