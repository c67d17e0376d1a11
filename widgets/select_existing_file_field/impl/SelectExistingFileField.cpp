#include "widgets/select_existing_file_field/SelectExistingFileField.h"

#include <QDir>
#include <QFileDialog>

#include "core/input_validators/ExistingFilePathNameValidator.h"
#include "core/internationalization/Tr.h"
#include "look/Glyphs.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace {

const QString& selectFileCaption() {
  static const Tr tr({.de = "Datei auswählen",
                      .en = "Select File",
                      .es = "Seleccionar archivo",
                      .fr = "Choisir un fichier",
                      .hu = "Fájl kiválasztása",
                      .ro = "Selectați fișierul",
                      .ru = "Выбор файла",
                      .tr = "Dosya Seç",
                      .uk = "Вибір файлу",
                      .zh = "选择文件"});
  return tr.text();
}

const QString& allFilesFilter() {
  static const Tr tr({.de = "Alle Dateien (*.*)",
                      .en = "All Files (*.*)",
                      .es = "Todos los archivos (*.*)",
                      .fr = "Tous les fichiers (*.*)",
                      .hu = "Minden fájl (*.*)",
                      .ro = "Toate fișierele (*.*)",
                      .ru = "Все файлы (*.*)",
                      .tr = "Tüm Dosyalar (*.*)",
                      .uk = "Усі файли (*.*)",
                      .zh = "所有文件 (*.*)"});
  return tr.text();
}

const QString& selectExistingFile() {
  static const Tr tr({.de = "Vorhandene Datei auswählen",
                      .en = "Select Existing File",
                      .es = "Seleccionar un archivo existente",
                      .fr = "Choisir un fichier existant",
                      .hu = "Meglévő fájl kiválasztása",
                      .ro = "Selectați un fișier existent",
                      .ru = "Выберите существующий файл",
                      .tr = "Var Olan Dosyayı Seç",
                      .uk = "Виберіть наявний файл",
                      .zh = "选择现有文件"});
  return tr.text();
}

}  // namespace

SelectExistingFileField::SelectExistingFileField(QWidget* parent)
    : MTextField(parent),
      m_startFolder(QDir::homePath()),
      m_dialogCaption(selectFileCaption()),
      m_fileFilter(allFilesFilter()) {
  setLabelText(selectExistingFile());
  setInputValidator(new ExistingFilePathNameValidator(this));
  auto* browseButton = new MButton(Glyphs::browseFiles());
  browseButton->setStyle(MButtonStyleLight::global());
  connect(browseButton, &QAbstractButton::clicked, this, &SelectExistingFileField::browseFiles);
  setInfoWidget(browseButton);
}

SelectExistingFileField::~SelectExistingFileField() = default;

void SelectExistingFileField::browseFiles() {
  const QString path = QFileDialog::getOpenFileName(this, m_dialogCaption, m_startFolder, m_fileFilter);
  if (!path.isEmpty()) setText(path);
}
