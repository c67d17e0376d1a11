// Shows the path given as the argument with DesktopUtil, on the session bus of the environment,
// and prints the result and the URL the desktop services were asked to open (recorded, not opened).
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <cstdio>

#include "look/DesktopUtil.h"

class OpenedUrls : public QObject {
  Q_OBJECT

 public slots:
  void open(const QUrl& url) { std::printf("opened=%s\n", qPrintable(url.toString())); }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc != 2) return 2;
  OpenedUrls urls;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
  const bool shown = DesktopUtil::openContainingFolder(QString::fromLocal8Bit(argv[1]));
  std::printf("result=%d\n", shown ? 1 : 0);
  std::fflush(stdout);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  return 0;
}

#include "DesktopProbe.moc"
