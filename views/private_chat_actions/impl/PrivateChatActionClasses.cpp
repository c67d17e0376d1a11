#include "views/private_chat_actions/impl/PrivateChatActionClasses.h"

#include <QGuiApplication>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/prime/Resources.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/permission_watchers/CreatePrivateRoomPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/find_user_widget/FindUserWidget.h"
#include "views/find_user_widget/ShowFoundUserProfileAction.h"
#include "views/private_chat_actions/GoToPrivateChatRoutine.h"
#include "views/private_chat_actions/impl/Msg.h"
#include "widgets/tool_widget/ToolWidget.h"

QUELDA_RESOURCES(private_chat_actions);

PrivateChatActions* PrivateChatActions::instance(ViewContext* viewContext) {
  return private_chat_actions_impl::PrivateChatActionsImpl::instance(viewContext);
}

namespace private_chat_actions_impl {

PrivateChatActions* PrivateChatActionsImpl::instance(ViewContext* viewContext) {
  static const QString name = StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO));
  return viewContext->perContextInstance<PrivateChatActions>(
      name, [](ViewContext* context) { return new PrivateChatActionsImpl(context); });
}

namespace {

bool privateRoomExists(ViewContext* viewContext, qint64 userId) {
  Model* model = viewContext->model();
  return !model->engine()->roomEngine()->findPrivateRoomByUserIds(model->myUserId(), userId).isNull();
}

}  // namespace

PrivateChatActionsImpl::PrivateChatActionsImpl(ViewContext* viewContext)
    : PrivateChatActions(viewContext),
      m_viewContext(viewContext),
      m_createPrivateRoomAction(new CreatePrivateRoomAction(viewContext, this)) {}

QAction* PrivateChatActionsImpl::createPrivateRoomAction() const { return m_createPrivateRoomAction; }

QAction* PrivateChatActionsImpl::createGoToPrivateChatAction(qint64 userId, QObject* parent) const {
  return new GoToPrivateChatAction(userId, m_viewContext, parent);
}

CreatePrivateRoomAction::CreatePrivateRoomAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Resources::global().findPeopleIcon, Msg::createPrivateChat(), viewContext, parent) {
  Model* model = viewContext->model();
  // Peer -1: may my user create private rooms at all.
  setPermissionWatcher(new CreatePrivateRoomPermissionWatcher(-1, model->myUserId(), model->engine(), this));
}

void CreatePrivateRoomAction::onTriggered() {
  auto* widget = new FindPeopleWidget(viewContext(), nullptr);
  ToolWidgetPopup(viewContext(), QStringLiteral("FindPeopleWidget")).popUp(widget);
}

GoToPrivateChatAction::GoToPrivateChatAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Resources::global().privateChatIcon, viewContext, parent), m_userId(userId) {
  Model* model = viewContext->model();
  setPermissionWatcher(new CreatePrivateRoomPermissionWatcher(userId, model->myUserId(), model->engine(), this));
  refresh();
}

bool GoToPrivateChatAction::isPermissionGranted() const {
  return isRoomExists() || InteractiveAction::isPermissionGranted();
}

void GoToPrivateChatAction::refresh() {
  InteractiveAction::refresh();
  setText(isRoomExists() ? Msg::openExistingChat() : Msg::startNewPrivateChat());
}

void GoToPrivateChatAction::onTriggered() {
  (new GoToPrivateChatRoutine(m_userId, viewContext()))->startAndDeleteLater();
}

bool GoToPrivateChatAction::isRoomExists() const { return privateRoomExists(viewContext(), m_userId); }

FindPeopleWidget::FindPeopleWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  setWindowTitle(captionText() + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName());
  FindUserWidget* search = FindUserWidget::createImpl(viewContext, nullptr);
  connect(search, &FindUserWidget::createUserActionsRequested, this,
          [this](qint64 userId, QList<QAction*>* actions) { onCreateUserActionsRequested(userId, actions); });
  setFocusProxy(search);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(search);
}

const QString& FindPeopleWidget::captionText() { return Msg::findPeople(); }

QSize FindPeopleWidget::minimumSizeHint() const { return DpiInfo(this).dipToLogicalSize(400, 600); }

void FindPeopleWidget::onCreateUserActionsRequested(qint64 userId, QList<QAction*>* actions) {
  auto* chat = new GoToPrivateChatAction(userId, m_viewContext, nullptr);
  // Not translated.
  chat->setText(QStringLiteral("Chat"));
  // Choosing the chat also closes the window.
  connect(chat, &QAction::triggered, this, &QObject::deleteLater);
  actions->append(chat);
  actions->append(new ShowFoundUserProfileAction(userId, m_viewContext, window(), nullptr));
}

const Resources& Resources::global() {
  static const Resources resources;
  return resources;
}

Resources::Resources() {
  ensure_private_chat_actions_resources();
  findPeopleIcon = SvgIcon::fromFile(QStringLiteral(":/private_chat_actions_impl/find-people-icon.svg"));
  privateChatIcon = SvgIcon::fromFile(QStringLiteral(":/private_chat_actions_impl/private-chat-icon.svg"));
}

}  // namespace private_chat_actions_impl

#include "views/private_chat_actions/moc_PrivateChatActions.cpp"
