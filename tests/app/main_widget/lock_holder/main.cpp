// A second client process in miniature: holds a QLockFile on the path it is given, says "locked"
// once it does, and keeps it until its standard input closes or it is killed.
#include <QCoreApplication>
#include <QLockFile>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) return 2;
  QLockFile lock(QString::fromLocal8Bit(argv[1]));
  if (!lock.tryLock(0)) {
    std::puts("busy");
    return 1;
  }
  std::puts("locked");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
