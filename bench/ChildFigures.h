#pragma once
// A side of a bench that runs in a child process of its own, so that its memory and its turns are
// its own: the child prints its figures as "NAME value" lines, or "FAILED what".
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <map>
#include <string>

namespace bench_support {

using Figures = std::map<std::string, double>;

// This program started again with the arguments; empty figures, and what it printed, when it
// failed or did not end in time.
inline Figures childFigures(const QStringList& arguments, const std::string& label, int timeoutMillis) {
  QProcess child;
  // The client logs every message it receives; the console is not what is measured.
  child.setStandardErrorFile(QProcess::nullDevice());
  child.start(QCoreApplication::applicationFilePath(), arguments);
  Figures figures;
  if (!child.waitForFinished(timeoutMillis) || child.exitCode() != 0) {
    std::printf("%s: %s\n", label.c_str(), child.readAllStandardOutput().constData());
    return figures;
  }
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() == 2) figures[parts.at(0).toStdString()] = parts.at(1).toDouble();
  }
  return figures;
}

// In the child: says what failed, for the parent to print, and gives the child's exit code.
inline int childFailed(const char* what) {
  std::printf("FAILED %s\n", what);
  std::fflush(stdout);
  return 1;
}

}  // namespace bench_support
