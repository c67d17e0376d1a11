#pragma once
// The codec and container libraries of FFmpeg (libavcodec, libavformat) are not linked into the
// programs: with the libraries they need in turn, about a hundred, resolving their symbols took
// most of the client's start before main(). Their functions are defined here instead, each
// opening the library on its first call and handing the call on, so that code calls them as
// usual and the client pays for them when it first plays, records, decodes or inspects media.
// libavutil, libswscale and libswresample are small and stay linked.
class FfmpegOnDemand {
 public:
  FfmpegOnDemand() = delete;

  // Opens both libraries now, on the calling thread, unless they are open already. The client
  // does it on a pool thread once its window is shown, so that the first use does not wait.
  static void load();
  // Whether the libraries are open in this process.
  static bool isLoaded();
};
