#pragma once
// A test program runs sealed off from the desktop it is started in: the user's session and system
// bus, display, sound server, runtime folder (where PipeWire, PulseAudio, the keyring and the bus
// keep their sockets), the GStreamer plugins the machine has and the desktop's own choices stay
// out of reach of the program and of every process it starts. What a test needs of these it
// starts itself: a private bus (PrivateDBus.h), an X server (XvfbServer.h), a PipeWire daemon
// (pipewire/PrivatePipeWire.h).
#include <QString>

namespace sealed_environment {

// Bus and sound server addresses that lead nowhere. Set rather than unset: without an address the
// client libraries look in the runtime folder, or start a bus of their own for the display.
inline constexpr char kNoSessionBus[] = "unix:path=/nonexistent/quelda-test-no-session-bus";
inline constexpr char kNoSystemBus[] = "unix:path=/nonexistent/quelda-test-no-system-bus";
inline constexpr char kNoSoundServer[] = "unix:/nonexistent/quelda-test-no-sound-server";

// The GStreamer plugins a test program sees, files of the machine's plugin folder: what Qt
// Multimedia's camera pipeline builds (queues, tee, caps filter and fake sink of the core
// elements, video conversion and scaling, the test source it holds while no camera is set) and
// PipeWire's camera source and device provider, through which it finds the tests' own camera.
// None of the machine's other device providers (video4linux, Vulkan, DeckLink, UVC), which would
// list or probe the machine's own hardware, nor anything else a desktop has installed.
inline constexpr const char* kGStreamerPlugins[] = {
    "libgstcoreelements.so",
    "libgstvideoconvertscale.so",
    "libgstvideotestsrc.so",
    "libgstpipewire.so",
};

// The machine's GStreamer plugin folder, which the listed plugins are linked from.
QString machineGStreamerPluginDir();

// Seals this process, before anything in it reads the environment: `home` is the test's throw-away
// home, which gets the process's runtime folder, and GStreamer's registry and plugin folder (links
// to kGStreamerPlugins). Processes the tests start inherit the seal.
void sealFromDesktop(const QString& home);

}  // namespace sealed_environment
