#pragma once
// A text field for the path of an existing file, with a browse button beside its caption that
// opens a file dialog in the home folder. A path that is not a regular file gets the validator's
// message under the field.
#include <QString>

#include "widgets/mtext_field/MTextField.h"

class SelectExistingFileField : public MTextField {
 public:
  explicit SelectExistingFileField(QWidget* parent = nullptr);
  ~SelectExistingFileField() override;

  // The chosen file's path becomes the text; a cancelled dialog changes nothing.
  void browseFiles();

 private:
  QString m_startFolder;
  QString m_dialogCaption;
  QString m_fileFilter;
};
