#pragma once
// What the process was started with: the hidden "autostart" and "is-self-restart" switches,
// "--clear-cache", and the "quelda:" URLs among the positional arguments, in order.
#include <QStringList>

class CommandLineArgs {
 public:
  CommandLineArgs() = default;
  // The first argument is the program's path. Help, version and an unknown option end the process
  // as QCommandLineParser does.
  explicit CommandLineArgs(const QStringList& arguments);

  bool m_isAutostart = false;
  bool m_isSelfRestart = false;
  bool m_isClearCache = false;
  QStringList m_urlCommands;
};
