// Usage: single_instance_guard_peer <application name> <mode> [message...]
// Prints its role ("primary" or "secondary") on the first line of its output, then by mode:
//   send         a secondary sends the messages and exits with 0; a primary exits with 3.
//   serve        a primary stays until it is killed (at most 60 s); a secondary exits with 4.
//   expect-quit  a secondary waits for the guard to ask the application to quit and exits with 0
//                then, or with 5 when no quit comes within 20 s.
#include <cstdio>

#include <QCoreApplication>
#include <QTimer>

#include "core/single_instance_app_guard/SingleApplicationInstanceGuard.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fputs("usage: single_instance_guard_peer <application name> <mode> [message...]\n", stderr);
    return 2;
  }
  QCoreApplication::setOrganizationName(QStringLiteral("Quelda"));
  QCoreApplication::setApplicationName(args[1]);
  const QString mode = args[2];

  SingleApplicationInstanceGuard* guard = SingleApplicationInstanceGuard::global();
  std::puts(guard->isPrimary() ? "primary" : "secondary");
  std::fflush(stdout);

  if (mode == QLatin1String("serve")) {
    if (!guard->isPrimary()) {
      return 4;
    }
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(6); });
    return app.exec();
  }
  if (guard->isPrimary()) {
    return 3;
  }
  for (qsizetype i = 3; i < args.size(); ++i) {
    guard->sendMessage(args[i].toUtf8());
  }
  if (mode == QLatin1String("expect-quit")) {
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(5); });
    return app.exec();
  }
  return 0;
}
