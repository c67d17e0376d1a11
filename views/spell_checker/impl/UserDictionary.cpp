#include "views/spell_checker/impl/UserDictionary.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace spell_checker_impl {

namespace {

const QString kUserDictionariesFolderName = QStringLiteral("user_dictionaries");
const QString kUserDictionaryFileName = QStringLiteral("user-dict.dic");

// The lines of the file (LF or CR LF), empty ones included; false when it exists and cannot be read.
bool readUserDictionaryLines(const QString& path, QStringList* lines) {
  lines->clear();
  if (!QFile::exists(path)) return true;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qCritical() << "Cannot open user dictionary file:" << path << "; error:" << file.errorString();
    return false;
  }
  QString text = QString::fromUtf8(file.readAll());
  if (file.error() != QFileDevice::NoError) {
    qCritical() << "Cannot open user dictionary file:" << path << "; error:" << file.errorString();
    return false;
  }
  if (text.startsWith(QChar(0xfeff))) text.remove(0, 1);
  if (text.isEmpty()) return true;
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  for (QString& line : text.split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    lines->append(line);
  }
  return true;
}

}  // namespace

UserDictionary::UserDictionary() { loadFromFile(); }

QString UserDictionary::dictFilePathName() {
  const QString folder = QStringLiteral("%1/%2").arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                                     kUserDictionariesFolderName);
  if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
    qCritical().noquote() << QStringLiteral("Cannot create folder for user dictionaries: ") + folder;
  }
  const QString path = QStringLiteral("%1/%2").arg(folder, kUserDictionaryFileName);
  if (!QFile::exists(path)) {
    const QString earlierPath = QStringLiteral("%1/%2").arg(
        QStandardPaths::writableLocation(QStandardPaths::HomeLocation), kUserDictionaryFileName);
    if (QFile::exists(earlierPath) && !QFile::copy(earlierPath, path)) {
      qCritical() << "Cannot copy old dicts to new path";
    }
  }
  return path;
}

void UserDictionary::loadFromFile() {
  QStringList lines;
  readUserDictionaryLines(dictFilePathName(), &lines);
  m_words.append(lines);
  m_wordSet.unite(QSet<QString>(lines.cbegin(), lines.cend()));
}

void UserDictionary::saveToFile() const {
  const QString path = dictFilePathName();
  // Another profile's session may have added words since this one read the file.
  QStringList lines;
  if (!readUserDictionaryLines(path, &lines)) return;
  const QSet<QString> inFile(lines.cbegin(), lines.cend());
  for (const QString& word : m_words) {
    if (!inFile.contains(word)) lines.append(word);
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    qCritical() << "Cannot create user dictionary file:" << path << "; error:" << file.errorString();
    return;
  }
  QByteArray data;
  for (const QString& line : lines) {
    data.append(line.toUtf8());
    data.append("\r\n");
  }
  file.write(data);
  if (!file.commit()) {
    qCritical() << "Cannot create user dictionary file:" << path << "; error:" << file.errorString();
  }
}

bool UserDictionary::containsWord(const QString& word) const { return m_wordSet.contains(word); }

void UserDictionary::addWord(const QString& word) {
  if (m_wordSet.contains(word)) {
    qCritical() << "Word" << word << "alredy is in user dictionary.";
    return;
  }
  m_words.append(word);
  m_wordSet.insert(word);
  saveToFile();
}

}  // namespace spell_checker_impl
