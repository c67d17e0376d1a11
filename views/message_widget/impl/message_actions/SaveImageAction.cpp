/*
 * Asks for a file name and writes the image there as PNG or JPEG. A click opens the dialog, and
 * save() lets targetFor() settle name and format before it opens the file. Both are static and
 * need no dialog, so they can be called with plain values.
 */
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>

#include "look/Glyphs.h"
#include "views/message_widget/impl/Texts.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"

namespace text_message_widget_impl {

SaveImageAction::SaveImageAction(const QImage& image, QObject* parent)
    : MAction(Glyphs::saveFile(), message_widget_texts::saveImageAs() + QChar(0x2026), parent), m_image(image) {
  setEnabled(!m_image.isNull());
  connect(this, &QAction::triggered, this, &SaveImageAction::onTriggered);
}

SaveImageAction::Target SaveImageAction::targetFor(const QString& chosenFileName,
                                                   const QString& selectedMimeTypeFilter) {
  // A known extension wins over the filter: "a.PNG" stays PNG even with the JPEG filter chosen.
  if (chosenFileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return {chosenFileName, "PNG"};
  // Matches .jpg, .jpe and .jpeg at the end of the name only.
  static const QRegularExpression jpeg(QStringLiteral("\\.jp(?:g|eg?)$"), QRegularExpression::CaseInsensitiveOption);
  if (jpeg.match(chosenFileName).hasMatch()) return {chosenFileName, "JPEG"};
  // Other endings are kept and extended: "a.gif" with the PNG filter becomes "a.gif.png". Any
  // filter but image/png leads to JPEG.
  if (selectedMimeTypeFilter == QLatin1String("image/png")) return {chosenFileName + QStringLiteral(".png"), "PNG"};
  return {chosenFileName + QStringLiteral(".jpeg"), "JPEG"};
}

bool SaveImageAction::save(const QImage& image, const QString& chosenFileName, const QString& selectedMimeTypeFilter) {
  const Target target = targetFor(chosenFileName, selectedMimeTypeFilter);
  QFile file(target.fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    qCritical().noquote().nospace() << "Failed to open file (\"" << target.fileName << "\") for write.\""
                                    << file.errorString() << "\"";
    return false;
  }
  // The format is named because a QIODevice offers no file name to derive it from; -1 selects the
  // default quality.
  if (!image.save(&file, target.format.constData(), -1)) {
    qCritical().noquote() << "Failed to save image";
    return false;
  }
  return true;
}

void SaveImageAction::onTriggered() {
  QFileDialog dialog(nullptr, QString(), QString(), QString());
  dialog.setWindowTitle(text());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot);
  dialog.setMimeTypeFilters({QStringLiteral("image/png"), QStringLiteral("image/jpeg")});
  dialog.setDirectory(QDir(QDir::homePath()).absolutePath());
  // The suggested name has no extension, so the chosen filter can decide the format.
  dialog.selectFile(QStringLiteral("image"));
  if (dialog.exec() != QDialog::Accepted) return;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return;
  save(m_image, files.first(), dialog.selectedMimeTypeFilter());
}

}  // namespace text_message_widget_impl
