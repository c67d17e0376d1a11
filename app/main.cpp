// The client's process: prepares logging, resources, names and scaling, builds the application
// object, hands a second start over to the running client, and runs the event loop.
#include "app/ClientApplication.h"
#include "app/client_start/ClientStart.h"

int main(int argc, char** argv) {
  client_start::prepareProcess();
  ClientApplication app(argc, argv);
  if (const std::optional<int> exitCode = client_start::startApplication(app)) return *exitCode;
  return client_start::run();
}
