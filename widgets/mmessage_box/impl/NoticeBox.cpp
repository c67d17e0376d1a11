/*
 * Builds the warning box, sets its text handling before it is shown, and returns at once.
 */
#include "widgets/mmessage_box/NoticeBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/internationalization/TrCommon.h"

namespace notice_box {

// The result is valid only until the box is closed, as closing deletes it; a caller that keeps it
// needs a guarded pointer.
QMessageBox* showNotice(const QString& objectName, const QString& text, QWidget* window) {
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quelda"), text, QMessageBox::Ok, window);
  box->setObjectName(objectName);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setTextFormat(Qt::PlainText);
  box->button(QMessageBox::Ok)->setText(TrCommon::ok());
  box->setWindowModality(Qt::NonModal);
  box->show();
  return box;
}

}  // namespace notice_box
