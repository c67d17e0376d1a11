// Apart from the Qt sources: GLib's headers use "signals" as a name, which Qt defines as a macro.
#include "GLibSessionBus.h"

#include <gio/gio.h>

void keepProcessWhenGLibSessionBusCloses() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus) {
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    g_object_unref(bus);
  }
}
