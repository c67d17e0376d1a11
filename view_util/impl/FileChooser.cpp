#include "view_util/FileChooser.h"

#include <QFileDialog>

namespace {

FileChooser::Chooser& fileChooserOverride() {
  static FileChooser::Chooser chooser;
  return chooser;
}

FileChooser::SingleFileChooser& singleFileChooserOverride() {
  static FileChooser::SingleFileChooser chooser;
  return chooser;
}

FileChooser::SaveFileChooser& saveFileChooserOverride() {
  static FileChooser::SaveFileChooser chooser;
  return chooser;
}

}  // namespace

QList<QString> FileChooser::getOpenFileNames(QWidget* parent, const QString& caption) {
  if (fileChooserOverride()) return fileChooserOverride()(parent, caption);
  return QFileDialog::getOpenFileNames(parent, caption, QString(), QString(), nullptr, QFileDialog::Options());
}

void FileChooser::setChooser(Chooser chooser) { fileChooserOverride() = std::move(chooser); }

QString FileChooser::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder) {
  if (singleFileChooserOverride()) return singleFileChooserOverride()(parent, caption, folder);
  return QFileDialog::getOpenFileName(parent, caption, folder, QString(), nullptr, QFileDialog::Options());
}

void FileChooser::setSingleFileChooser(SingleFileChooser chooser) { singleFileChooserOverride() = std::move(chooser); }

void FileChooser::setSaveFileChooser(SaveFileChooser chooser) { saveFileChooserOverride() = std::move(chooser); }

bool FileChooser::hasSaveFileChooser() { return bool(saveFileChooserOverride()); }

QString FileChooser::getSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedFilePathName) {
  if (saveFileChooserOverride()) return saveFileChooserOverride()(parent, caption, suggestedFilePathName);
  return QFileDialog::getSaveFileName(parent, caption, suggestedFilePathName, QString(), nullptr,
                                      QFileDialog::Options());
}
