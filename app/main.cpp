#include <QCoreApplication>
#include <QTextStream>

#include "views/emoticons/EmoticonConfig.h"

int main(int argc, char** argv) {
  // Emoticons are drawn from the colour emoji font for the whole run, chosen before any picture exists.
  EmoticonConfig::instance()->setEmoticonsSource(EmoticonConfig::EmojiFont);
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Quelda");
  QCoreApplication::setApplicationName("Quelda Client");
  QTextStream(stdout) << "Quelda Client: the libraries are built; the main window does not exist yet, "
                         "so there is nothing to start. Run scripts/test.sh to run the tests.\n";
  return 0;
}
