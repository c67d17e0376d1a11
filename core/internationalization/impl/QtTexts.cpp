#include "core/internationalization/QtTexts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Owned by the application object, so that it ends with it.
QPointer<QTranslator>& installedTranslator() {
  static QPointer<QTranslator> translator;
  return translator;
}

void removeInstalledTranslator() {
  QPointer<QTranslator>& translator = installedTranslator();
  if (!translator)
    return;
  QCoreApplication::removeTranslator(translator);
  delete translator.data();
}

}  // namespace

QString QtTexts::fileBaseName(Tr::LanguageId language) {
  // Qt's only Chinese translations are those of China (simplified) and Taiwan.
  const QString code = language == Tr::Chinese ? QStringLiteral("zh_CN") : Tr::toLanguageCode(language);
  return QStringLiteral("qtbase_") + code;
}

bool QtTexts::follow(Tr::LanguageId language) {
  return follow(language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool QtTexts::follow(Tr::LanguageId language, const QString& directory) {
  removeInstalledTranslator();
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || language == Tr::English)
    return false;
  // Exactly this file: QTranslator::load would go on from a missing "qtbase_ro" to "qtbase".
  const QString path = QDir(directory).filePath(fileBaseName(language) + QStringLiteral(".qm"));
  auto* translator = new QTranslator(application);
  if (!QFileInfo(path).isFile() || !translator->load(path)) {
    qDebug().noquote() << "No translation of Qt's own texts for" << Tr::toLanguageCode(language) << "in" << directory
                       << "- they stay English";
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installedTranslator() = translator;
  return true;
}
