#pragma once
// The media player's public face. For now: the file suffixes it takes as playable audio and video,
// which the attachment views and the file viewer read to choose how to show a file.
#include <QStringList>

class MediaPlayer {
 public:
  // Lower case, without dot, in a fixed order (a few entries stand twice); hosts compare a file's
  // suffix against them without regard to case. Built once, then copied.
  static QStringList supportVideoContainers();
  static QStringList supportAudioContainers();
  // The video list followed by the audio list.
  static QStringList supportContainers();
};
