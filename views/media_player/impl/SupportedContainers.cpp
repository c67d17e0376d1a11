#include "views/media_player/MediaPlayer.h"

// The lists are fixed on purpose: what the media layer could decode depends on how FFmpeg was
// built, and an attachment must look the same on every client.
QStringList MediaPlayer::supportVideoContainers() {
  static const QStringList containers{
      "avi",  "avs",  "avs2", "avs3", "bmv",  "str",  "dav",  "dv",   "flv",   "h261", "h26l", "h264", "264",
      "avc",  "hevc", "h265", "265",  "ifv",  "ivr",  "kux",  "lvf",  "m4v",   "mkv",  "mk3d", "webm", "mjpg",
      "mjpeg", "mov", "mp4",  "3gp",  "3g2",  "mj2",  "ismv", "f4v",  "mpc",   "mjpg", "mvi",  "yuv",  "qcif",
      "scc",  "sdr2", "ser",  "str",  "ty",   "ty+",  "v210", "vc1",  "viv",   "xmv",  "y4m"};
  return containers;
}

QStringList MediaPlayer::supportAudioContainers() {
  static const QStringList containers{
      "aa",   "aac",  "aax",  "ac3",  "acm",  "adx",  "afc",  "ape",  "bfstm", "bcstm", "brstm", "cdg",
      "dss",  "dts",  "dtshd", "eac3", "flac", "fsb", "g722", "g729", "gsm",   "sf",    "ircam", "mka",
      "mlp",  "m4a",  "m4b",  "isma", "mp2",  "mp3",  "m2a",  "mpa",  "ogg",   "oma",   "omg",   "aa3",
      "sw",   "sb",   "uw",   "ub",   "shn",  "tak",  "thd",  "tta",  "vag",   "vqf",   "vql",   "wav"};
  return containers;
}

QStringList MediaPlayer::supportContainers() {
  static const QStringList containers = supportVideoContainers() + supportAudioContainers();
  return containers;
}
