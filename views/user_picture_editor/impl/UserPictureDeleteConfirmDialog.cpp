#include "views/user_picture_editor/impl/UserPictureDeleteConfirmDialog.h"

#include <QImage>

#include "views/user_picture_editor/UserPictureEditorNeeds.h"
#include "views/user_picture_editor/impl/Texts.h"
#include "widgets/maction/MAction.h"

namespace user_picture_editor_impl {

UserPictureDeleteConfirmDialog::UserPictureDeleteConfirmDialog(UserPictureEditorNeeds* needs, QWidget* parent)
    : MMenu(parent), m_needs(needs) {
  setCenterAligned(true);
  addText(createHtml());
  auto* deleteAction = new MAction(Texts::deleteAction(), this);
  deleteAction->setDestructive(true);
  auto* cancelAction = new MAction(Texts::cancelAction(), this);
  connect(deleteAction, &QAction::triggered, this, [this] { m_needs->updateUserPicture(QImage()); });
  addActions({deleteAction, cancelAction}, Qt::Horizontal);
}

QString UserPictureDeleteConfirmDialog::createHtml() const {
  return QStringLiteral("<html>") + QStringLiteral("<body style=\"text-align: center; font-size: ") +
         QStringLiteral("9.5pt") + QStringLiteral(";\">") + Texts::deleteQuestion() + QStringLiteral("</body>") +
         QStringLiteral("</html>");
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_UserPictureDeleteConfirmDialog.cpp"
