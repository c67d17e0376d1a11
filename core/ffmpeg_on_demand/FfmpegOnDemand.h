#pragma once
// FFmpeg's libraries (libavcodec, libavformat, libavutil, libswscale, libswresample) are not
// linked into the programs: with the libraries they need in turn (the codecs', and libavutil's
// hardware video interfaces: VA-API, VDPAU, OpenCL, Media SDK, DRM), loading and resolving them
// took most of the client's start before main(). Their functions are defined here instead, each
// opening its library on its first call and handing the call on, so that code calls them as
// usual and the client pays for them when it first plays, records, decodes or inspects media.
class FfmpegOnDemand {
 public:
  FfmpegOnDemand() = delete;

  // Opens the libraries now, on the calling thread, unless they are open already. The client
  // does it on a pool thread once its window is shown, so that the first use does not wait.
  static void load();
  // Whether the libraries are open in this process.
  static bool isLoaded();
};
