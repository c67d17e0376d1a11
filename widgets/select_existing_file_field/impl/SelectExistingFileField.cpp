/*
 * Sets up a text field that checks for an existing file and fills it from a file dialog, opened by
 * the button in the field's info slot.
 */
#include "widgets/select_existing_file_field/SelectExistingFileField.h"

#include <QDir>
#include <QFileDialog>

#include "core/input_validators/ExistingFilePathNameValidator.h"
#include "look/Glyphs.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

SelectExistingFileField::SelectExistingFileField(QWidget* parent)
    : MTextField(parent),
      m_startFolder(QDir::homePath()),
      // The caption, the filter and the label are English in every display language.
      m_dialogCaption(QStringLiteral("Select File")),
      m_fileFilter(QStringLiteral("All Files (*.*)")) {
  setLabelText(QStringLiteral("Select Existing File"));
  setInputValidator(new ExistingFilePathNameValidator(this));
  auto* browseButton = new MButton(Glyphs::browseFiles());
  browseButton->setStyle(MButtonStyleLight::global());
  connect(browseButton, &QAbstractButton::clicked, this, &SelectExistingFileField::browseFiles);
  setInfoWidget(browseButton);
}

SelectExistingFileField::~SelectExistingFileField() = default;

void SelectExistingFileField::browseFiles() {
  // Each dialog starts in m_startFolder, which is not updated with the folder last visited.
  const QString path = QFileDialog::getOpenFileName(this, m_dialogCaption, m_startFolder, m_fileFilter);
  // Qt returns an empty path for a cancelled dialog; without the test that would wipe the text.
  if (!path.isEmpty()) setText(path);
}
