#include "views/user_actions/impl/EditUserPicture.h"

#include <QBuffer>

#include "config/Profile.h"
#include "core/safe_picture/SafePicture.h"
#include "engine/Engine.h"
#include "engine/EngineEvent.h"
#include "engine/EngineEventType.h"
#include "engine/EngineEvents.h"
#include "engine/UserPictureEngine.h"
#include "engine/permission_watchers/UpdateUserProfilePermissionWatcher.h"
#include "model/Model.h"
#include "model_types/UserPicture.h"
#include "model_types/UserPictureProperties.h"
#include "network/Network.h"
#include "protocol/Request.h"
#include "protocol/SetUserPictureRequest.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/impl/Msg.h"
#include "views/user_actions/impl/Resources.h"
#include "views/user_picture_editor/UserPictureEditor.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace user_actions_impl {

namespace {
// The id of the user whose picture an event is about; -1 for other events.
qint64 pictureEventUserId(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::UserPictureChanged:
      return static_cast<const UserPictureChangedEngineEvent&>(event).userId();
    case EngineEventType::UserPictureDeleted:
      return static_cast<const UserPictureDeletedEngineEvent&>(event).userId();
    default:
      return -1;
  }
}
}  // namespace

EditUserPictureAction::EditUserPictureAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : EditUserPictureAction(userId, viewContext, QImage(), parent) {}

EditUserPictureAction::EditUserPictureAction(qint64 userId, ViewContext* viewContext, const QImage& picture,
                                             QObject* parent)
    : InteractiveAction(Resources::global()->editUserPictureIcon(), viewContext, parent),
      m_userId(userId),
      m_picture(picture) {
  Model* model = viewContext->model();
  setText(userId == model->myUserId() ? Msg::editMyUserPicture() : Msg::editUserPicture());
  setPermissionWatcher(new UpdateUserProfilePermissionWatcher(userId, model->myUserId(), model->engine(), this));
}

void EditUserPictureAction::onTriggered() {
  ViewContext* context = viewContext();
  auto* needs = new UserPictureEditorNeedsImpl(m_userId, context, nullptr);
  UserPictureEditor* editor = UserPictureEditor::createInstance(needs, nullptr);
  needs->setParent(editor);
  if (!m_picture.isNull()) editor->setUserPicture(m_picture);
  ToolWidgetPopup(context, QStringLiteral("UserPictureEditor"))
      .withSubKey(m_userId)
      .inToolWindowInSplitViewMode()
      .popUp(editor, [](ToolWidget* toolWidget) { toolWidget->setMaximizedInOverlay(false); });
}

UserPictureEditorNeedsImpl::UserPictureEditorNeedsImpl(qint64 userId, ViewContext* viewContext, QObject* parent)
    : UserPictureEditorNeeds(parent), m_userId(userId), m_viewContext(viewContext) {
  Model* model = viewContext->model();
  m_permissionWatcher = new UpdateUserProfilePermissionWatcher(userId, model->myUserId(), model->engine(), this);
  refreshUserPictureImage();
  connect(model->engine(), &Engine::engineEvent, this, &UserPictureEditorNeedsImpl::onEngineEvent);
  connect(m_permissionWatcher, &PermissionWatcher::changed, this, &UserPictureEditorNeeds::canUpdateUserPictureChanged);
  connect(viewContext->network(), &Network::loginStatusChanged, this,
          &UserPictureEditorNeeds::canUpdateUserPictureChanged);
}

void UserPictureEditorNeedsImpl::refreshUserPictureImage() {
  const UserPicture picture =
      m_viewContext->model()->engine()->userPictureEngine()->findUserPictureByUserId(m_userId);
  m_userPicture = QImage();
  if (picture.isNull()) return;
  m_userPicture = SafePicture::fromData(picture.imageData()).read();
  if (m_userPicture.isNull()) qCritical() << "Cannot create image from userPictureData";
}

void UserPictureEditorNeedsImpl::onEngineEvent(const EngineEvent& event) {
  if (pictureEventUserId(event) != m_userId) return;
  refreshUserPictureImage();
  emit userPictureUpdated();
}

bool UserPictureEditorNeedsImpl::canUpdateUserPicture() const {
  return m_viewContext->network()->isLoggedIn() && m_permissionWatcher->permission().isGranted();
}

void UserPictureEditorNeedsImpl::updateUserPicture(const QImage& picture) {
  QByteArray data;
  if (!picture.isNull()) {
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
  }
  m_viewContext->network()->sendUserTriggeredRequest(
      SetUserPictureRequest(Request::nextRequestId(), m_userId, data, UserPictureProperties()), this);
}

}  // namespace user_actions_impl

#include "views/user_actions/impl/moc_EditUserPicture.cpp"
