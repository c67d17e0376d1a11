#pragma once
// The client's start, shared by main() and the tests that start the client as a user does: what
// happens before the application object exists, what follows once it does, and the event loop.
#include <QStringList>

#include <optional>

class ClientApplication;

namespace client_start {

// Logging, crash reports, resources, names, scaling, the system's appearance, the views of later
// components (wireViews()) and sharing between OpenGL contexts.
void prepareProcess();
// Fills the tables through which the shell and the views reach the views of later components.
void wireViews();
// The entries of those tables still empty, as Table::entry: after wireViews(), each one is a
// feature missing from the client.
QStringList emptySlots();
// The input back end and, on request, the cache clearing dialog. A second start of the web build
// hands its links over to the running client and ends: its exit code then.
std::optional<int> startApplication(ClientApplication& application);
// Runs the event loop under the execution monitor; the process's exit code.
int run();

}  // namespace client_start
