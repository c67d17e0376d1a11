#pragma once
// GLib ends the process with SIGTERM when its session bus connection closes; the private bus of a
// test program closes at its end, while the program is still reporting.
void keepProcessWhenGLibSessionBusCloses();
