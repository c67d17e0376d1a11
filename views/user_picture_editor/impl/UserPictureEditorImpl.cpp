#include "views/user_picture_editor/impl/UserPictureEditorImpl.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

#include "look/DpiInfo.h"
#include "views/user_picture_editor/UserPictureEditorNeeds.h"
#include "views/user_picture_editor/impl/CentralWidget.h"
#include "views/user_picture_editor/impl/OutsidePicture.h"
#include "views/user_picture_editor/impl/PictureView.h"
#include "views/user_picture_editor/impl/Texts.h"
#include "views/user_picture_editor/impl/model/Model.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"
#include "views/user_picture_editor/impl/model/Settings.h"

UserPictureEditor* UserPictureEditor::createInstance(UserPictureEditorNeeds* needs, QWidget* parent) {
  return new user_picture_editor_impl::UserPictureEditorImpl(needs, parent);
}

namespace user_picture_editor_impl {

UserPictureEditorImpl::UserPictureEditorImpl(UserPictureEditorNeeds* needs, QWidget* parent)
    : UserPictureEditor(parent), m_needs(needs) {
  setWindowTitle(Texts::editorTitle());
  setFocusPolicy(Qt::ClickFocus);
  const DpiInfo dpi(this);
  auto* settings = new Settings(dpi.dipToLogical(QSize(320, 320)), dpi.dipToLogical(QSize(80, 80)));
  m_model = new Model(needs, settings, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_centralWidget = new CentralWidget(needs, m_model, this);
  layout->addWidget(m_centralWidget);
  m_model->pictureModel()->setPicture(needs->userPicture());
  connect(needs, &UserPictureEditorNeeds::userPictureUpdated, this, &UserPictureEditorImpl::onUserPictureUpdated);
}

UserPictureEditorImpl::~UserPictureEditorImpl() {
  // The views listen to the model; they go first, while the model is whole.
  delete m_centralWidget;
}

void UserPictureEditorImpl::setUserPicture(const QImage& picture) { m_model->pictureModel()->setPicture(picture); }

QSize UserPictureEditorImpl::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(940, 540)); }

void UserPictureEditorImpl::onUserPictureUpdated() { m_model->pictureModel()->setPicture(m_needs->userPicture()); }

void UserPictureEditorImpl::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (OutsidePicture::isOffered(data)) PictureView::loadPictureFromMimeData(m_model, data);
  } else if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
    QGuiApplication::clipboard()->setImage(m_model->pictureModel()->editedPicture(), QClipboard::Clipboard);
  }
  QWidget::keyPressEvent(event);
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_UserPictureEditorImpl.cpp"
#include "views/user_picture_editor/moc_UserPictureEditorNeeds.cpp"
