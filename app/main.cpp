#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Quelda");
  QCoreApplication::setApplicationName("Quelda Client");
  QTextStream(stdout) << "Quelda Client: the libraries are built; the main window does not exist yet, "
                         "so there is nothing to start. Run scripts/test.sh to run the tests.\n";
  return 0;
}
