/*
 * Finds the dictionaries folder and turns its subfolders into DictionaryInfo records. The folder
 * is looked up first: an override wins, then the installed "lex" folder, then the one in the
 * source tree. Each subfolder is then scanned by file extension alone, without opening the files,
 * so a record says what is there and not whether it loads.
 */
#include "views/spell_checker/impl/DictionariesFolder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "core/misc/DirUtil.h"
#include "core/misc/StandardDirs.h"

namespace spell_checker_impl {

namespace {

// Set by tests before any dictionary is looked up; read on the GUI thread only.
QString& folderPathNameOverride() {
  // A function-local static is built on first use, so it is ready even for a call made during
  // static initialisation.
  static QString path;
  return path;
}

bool endsWithAny(const QString& lowerName, const char* first, const char* second) {
  return lowerName.endsWith(QLatin1String(first)) || lowerName.endsWith(QLatin1String(second));
}

}  // namespace

void DictionariesFolder::setFolderPathNameOverride(const QString& path) { folderPathNameOverride() = path; }

QString DictionariesFolder::dictionariesFolderPathName() {
  // The override is returned unchecked; availableDictionaries tests that it is a folder.
  if (!folderPathNameOverride().isEmpty()) return folderPathNameOverride();
  const QString installed = StandardDirs::resourcesDir().absolutePath() + QStringLiteral("/lex");
  if (QFileInfo(installed).isDir()) return installed;
  const QString repos = DirUtil::reposDir();
  if (!repos.isEmpty()) {
    const QString development = repos + QStringLiteral("/third_party/lex");
    if (QFileInfo(development).isDir()) return development;
  }
  return QString();
}

QList<DictionaryInfo> DictionariesFolder::availableDictionaries() {
  const QString folderPath = dictionariesFolderPathName();
  if (folderPath.isEmpty() || !QFileInfo(folderPath).isDir()) {
    qWarning().noquote() << QStringLiteral("Dictionary directory not exsists: dir path: ") + folderPath;
    return {};
  }
  QList<DictionaryInfo> dictionaries;
  const QFileInfoList subfolders =
      QDir(folderPath).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& subfolder : subfolders) {
    const QDir dir(subfolder.absoluteFilePath());
    if (!dir.exists()) {
      qCritical() << "Directory does not exist:" << dir.absolutePath();
      return dictionaries;
    }
    QString mainPath;
    QString additionalPath;
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
      const QString lowerName = file.fileName().toLower();
      // The name was lowered first, so "EN.DIC" matches too. With several candidates the last in
      // name order wins: of "a.dic" and "b.dic" the record gets "b.dic".
      if (endsWithAny(lowerName, ".clx", ".dic")) {
        mainPath = file.absoluteFilePath();
      } else if (endsWithAny(lowerName, ".tlx", ".aff")) {
        additionalPath = file.absoluteFilePath();
      }
    }
    // The main file alone decides the kind: "en.clx" gives Ssce, "en.dic" gives Hunspell. A
    // subfolder with no main file still yields a record, with an empty path and the kind Hunspell.
    const DictionaryInfo::DictionaryType type =
        mainPath.toLower().endsWith(QLatin1String(".clx")) ? DictionaryInfo::Ssce : DictionaryInfo::Hunspell;
    dictionaries.append(DictionaryInfo(subfolder.fileName(), mainPath, additionalPath, type));
  }
  return dictionaries;
}

void DictionariesFolder::prepareDictionaries() {}

}  // namespace spell_checker_impl
