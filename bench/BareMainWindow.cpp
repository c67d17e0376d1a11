// The floor of a start to a shown window: a bare QMainWindow with a menu bar, at the client's
// default size. process_start_bench launches it beside the client.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Quit"), &app, &QApplication::quit);
  window.menuBar()->addMenu(QStringLiteral("&Help"));
  window.setWindowTitle(QStringLiteral("Bare main window"));
  window.resize(1024, 600);
  window.show();
  return QApplication::exec();
}
