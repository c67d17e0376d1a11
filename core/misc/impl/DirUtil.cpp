#include "core/misc/DirUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

constexpr QDir::Filters kPlainListing = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot;
constexpr QDir::Filters kFullListing = kPlainListing | QDir::Hidden | QDir::System;
constexpr QDir::Filters kAllEntriesListing = QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot;

// True the first time a folder (by its resolved path) is met: a link back into the tree ends there.
bool firstVisit(const QString& folderPath, QSet<QString>* visited) {
  const QString canonical = QFileInfo(folderPath).canonicalFilePath();
  if (canonical.isEmpty() || visited->contains(canonical)) return false;
  visited->insert(canonical);
  return true;
}

void copyTree(const QString& sourcePath, const QString& targetPath, QSet<QString>* visited) {
  const QDir source(sourcePath);
  if (!source.exists() || !firstVisit(sourcePath, visited)) return;
  QDir target(targetPath);
  if (!target.exists() && !QDir().mkdir(targetPath)) return;
  // The new folder is marked too, so copying a folder into itself does not chase its own copies.
  firstVisit(targetPath, visited);
  const QFileInfoList entries = source.entryInfoList(kPlainListing, QDir::Unsorted);
  for (const QFileInfo& entry : entries) {
    const QString targetEntry = target.filePath(entry.fileName());
    if (entry.isDir()) {
      copyTree(entry.filePath(), targetEntry, visited);
    } else {
      QFile::copy(entry.filePath(), targetEntry);  // never overwrites; failures are ignored
    }
  }
}

qint64 treeSize(const QString& path, QSet<QString>* visited) {
  const QDir dir(path);
  if (!dir.exists() || !firstVisit(path, visited)) return 0;
  qint64 total = 0;
  const QFileInfoList entries = dir.entryInfoList(kFullListing, QDir::Unsorted);
  for (const QFileInfo& entry : entries) {
    if (entry.isDir()) {
      total += treeSize(entry.absoluteFilePath(), visited);
    } else {
      total += entry.size();
    }
  }
  return total;
}

}  // namespace

bool DirUtil::mkpath(const QString& path) {
  QString normalized = path;
  normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
  QStringList parts = normalized.split(QLatin1Char('/'), Qt::KeepEmptyParts);
  bool allEmpty = true;
  for (const QString& part : parts) allEmpty = allEmpty && part.isEmpty();
  if (allEmpty) return false;

  QString base;
  if (parts.first().isEmpty()) {  // absolute: below the root
    parts.removeFirst();
    base = QStringLiteral("/");
  } else {  // relative: below the current folder, never below the root
    base = QDir::currentPath();
  }
  const QDir baseDir(base);
  if (!baseDir.exists()) return false;
  const QString rest = parts.join(QLatin1Char('/'));
  if (rest.isEmpty()) return true;
  return baseDir.mkpath(rest);
}

void DirUtil::copy(const QString& sourcePath, const QString& targetPath) {
  QSet<QString> visited;
  copyTree(sourcePath, targetPath, &visited);
}

qint64 DirUtil::totalSizeOfAllFilesInDirectory(const QString& path) {
  QSet<QString> visited;
  return treeSize(path, &visited);
}

void DirUtil::deleteEmptyDirsRecursively(const QDir& dir) {
  if (!dir.exists()) return;
  // Links are left alone: following one could remove folders outside the tree.
  const QFileInfoList subFolders = dir.entryInfoList(kAllEntriesListing | QDir::NoSymLinks, QDir::Unsorted);
  for (const QFileInfo& entry : subFolders) {
    if (entry.isDir()) deleteEmptyDirsRecursively(QDir(entry.absoluteFilePath()));
  }
  // Empty means no entry at all: hidden files and links keep a folder.
  if (dir.entryList(kFullListing | QDir::Drives, QDir::Unsorted).isEmpty()) {
    QDir().rmdir(dir.absolutePath());
  }
}

QString DirUtil::reposDir() { return reposDirFrom(QCoreApplication::applicationDirPath()); }

QString DirUtil::reposDirFrom(const QString& startPath) {
  QDir current(startPath);
  if (startPath.isEmpty()) return QString();
  for (;;) {
    if (current.exists(QStringLiteral("devkit/cpp/qtaux"))) return current.absolutePath();
    if (current.isRoot() || !current.cdUp()) return QString();
  }
}
