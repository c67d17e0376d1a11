/*
 * Lets an administrator change a user's login name. The action opens a dialog whose central widget
 * alternates between the input form and a result box: the form sends the request and passes the
 * response on through done(), and the dialog shows the outcome. After a failure the box leads back
 * to a new form, after a success it ends the dialog. When the viewer renames his own account, the
 * form also logs out, stores the new name in the profile's login settings and logs in again
 * shortly afterwards.
 */
#include "views/user_actions/impl/ChangeUserName.h"

#include <QTimer>

#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvent.h"
#include "engine/EngineEventType.h"
#include "engine/EngineEvents.h"
#include "engine/QueldaUserNameInputValidator.h"
#include "engine/UserEngine.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/Request.h"
#include "protocol/SetUserNameRequest.h"
#include "protocol/SetUserNameResponse.h"
#include "view_util/LoginConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/impl/Msg.h"
#include "views/user_actions/impl/RequestResultBox.h"
#include "widgets/event_watchers/MPaletteWatcher.h"
#include "widgets/form_layout/FormLayout.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace user_actions_impl {

namespace {
constexpr int kReloginDelayMs = 1000;

QString boldUserDisplayName(const User& user) {
  // A display name is the user's own text: escaped, never markup.
  return QStringLiteral("<b>") + user.displayName().toHtmlEscaped() + QStringLiteral("</b>");
}
}  // namespace

// Object name of the pending login timer, by which it can be found among the children of the
// network object.
const char* const ChangeUserNameForm::ReloginTimerName = "user_actions_impl::ChangeUserNameForm::relogin";

// The permission depends on the viewer's administrator rights and not on the user being renamed.
// Being that user changes only the wording of the action.
ChangeUserNameAction::ChangeUserNameAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(viewContext, parent), m_userId(userId) {
  setSvgIcon(Glyphs::userName());
  Model* model = viewContext->model();
  setText(userId == model->myUserId() ? Msg::changeMyUserName() : Msg::changeUserName());
  setPermissionWatcher(new AdminActionPermissionWatcher(model->myUserId(), model->engine(), this));
}

void ChangeUserNameAction::onTriggered() {
  ChangeUserNameDialog::popup(m_userId, viewContext(), WidgetUtil::findWindow(this));
}

ChangeUserNameDialog::ChangeUserNameDialog(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : ToolWidget(nullptr, parent, ToolWidgetKey()), m_userId(userId), m_viewContext(viewContext) {
  new MPaletteWatcher(MPalette::instance(viewContext), this);
  setAttribute(Qt::WA_DeleteOnClose);
  setForm();
}

ChangeUserNameDialog* ChangeUserNameDialog::popup(qint64 userId, ViewContext* viewContext, QWidget* parent) {
  auto* dialog = new ChangeUserNameDialog(userId, viewContext, parent);
  ToolWidgetPopup(viewContext, ToolWidgetPopup::shortNameOf<ChangeUserNameDialog>()).withSubKey(userId).popUp(dialog);
  return dialog;
}

// Also the way back after a failed request. The form is built anew each time, so a retry starts
// from the stored user name and not from the rejected input.
void ChangeUserNameDialog::setForm() {
  auto* form = new ChangeUserNameForm(m_userId, m_viewContext, this);
  setCentralWidget(form);
  connect(form, &ChangeUserNameForm::done, this, &ChangeUserNameDialog::onResponse);
}

// Both results name the user by display name, which the change of the login name leaves alone.
void ChangeUserNameDialog::onResponse(const SetUserNameResponse& response) {
  const User user = m_viewContext->model()->engine()->userEngine()->findUserByUserId(m_userId);
  const QString name = boldUserDisplayName(user);
  if (response.error().hasError()) {
    // The error text is escaped because it goes into the same marked-up text as the bold name.
    // Passing both values to one arg() call matters: chained calls would treat a "%2" inside a
    // display name as a placeholder and put the error text there.
    auto* box = new RequestResultBox(Msg::cannotChangeUserNameTitle(),
                                     Msg::cannotChangeUserNameText().arg(name, response.error().errorText().toHtmlEscaped()), this);
    setCentralWidget(box);
    connect(box, &RequestResultBox::done, this, &ChangeUserNameDialog::setForm);
  } else {
    auto* box = new RequestResultBox(Msg::userNameChangedTitle(), Msg::userNameChangedText().arg(name), this);
    setCentralWidget(box);
    // Deferred deletion, because the signal comes from a box inside the dialog that is to be
    // destroyed.
    connect(box, &RequestResultBox::done, this, &QObject::deleteLater);
  }
}

ChangeUserNameForm::ChangeUserNameForm(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_userId(userId), m_viewContext(viewContext) {
  m_currentNameField = new MTextField(this);
  m_currentNameField->setReadOnly(true);
  m_currentNameField->setLabelText(Msg::currentUserName());
  m_newNameField = new MTextField(this);
  m_newNameField->setLabelText(Msg::newUserName());
  m_newNameField->setInputValidator(new QueldaUserNameInputValidator(viewContext->model()->engine(), m_newNameField));
  m_saveButton = new MButton(TrCommon::save(), this);
  auto* layout = new FormLayout(this);
  layout->addWidget(m_currentNameField);
  layout->addWidget(m_newNameField);
  layout->addButtonBar(m_saveButton);
  layout->addStretch(1);
  // The fields are filled before the signals are connected, so the first fill triggers nothing.
  // adjustControls() comes last and sets the button's first state from the validator, replacing
  // the disabled state left by loadControls().
  loadControls();
  connectControls();
  adjustControls();
}

// Runs at construction and again whenever the engine reports an update of this user; both fields
// then show the stored name, and text typed so far is replaced.
void ChangeUserNameForm::loadControls() {
  const User user = m_viewContext->model()->engine()->userEngine()->findUserByUserId(m_userId);
  // For an unknown user the fields stay as they are and only the log tells of it.
  if (user.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(m_userId);
    return;
  }
  setWindowTitle(user.displayName() + QStringLiteral(" - ") + Msg::changeUserName());
  m_currentNameField->setText(user.userName());
  m_newNameField->setText(user.userName());
  // Has to follow the setText() calls: once the signals are connected, filling the new-name field
  // can run adjustControls(), which may enable the button. After a reload it stays disabled until
  // the text changes again.
  m_saveButton->setEnabled(false);
}

void ChangeUserNameForm::connectControls() {
  connect(m_viewContext->model()->engine(), &Engine::engineEvent, this, &ChangeUserNameForm::onEngineEvent);
  connect(m_newNameField, &MTextField::textChanged, this, &ChangeUserNameForm::adjustControls);
  connect(m_saveButton, &MButton::clicked, this, &ChangeUserNameForm::onSaveChangesButtonClicked);
}

void ChangeUserNameForm::adjustControls() { m_saveButton->setEnabled(m_newNameField->isTextValid()); }

void ChangeUserNameForm::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::UserUpdated) return;
  // The cast is valid only because other event types have returned above.
  if (static_cast<const UserUpdatedEngineEvent&>(event).user().userId() == m_userId) loadControls();
}

void ChangeUserNameForm::onSaveChangesButtonClicked() {
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(
      SetUserNameRequest(Request::nextRequestId(), m_userId, m_newNameField->text()), this);
  // The dialog shows a failure in its own result box, so the general error display is turned off
  // for this request.
  watcher->setShowResponseErrorToUser(false);
  connect(watcher, &RequestWatcher::response, this, &ChangeUserNameForm::onResponse);
}

// Handles the viewer's own rename first and reports to the dialog afterwards. Renaming somebody
// else, or a response with an error, leaves the session untouched.
void ChangeUserNameForm::onResponse(const Response& response) {
  if (!response.error().hasError() && m_userId == m_viewContext->model()->myUserId()) {
    Network* network = m_viewContext->network();
    // The session is closed before the login settings change, and these are saved before the timer
    // starts, so the profile already holds the new name when login() runs 1000 ms later.
    network->logout();
    LoginConfig login = LoginConfig::getFrom(m_viewContext->profile());
    login.setUserName(m_newNameField->text());
    login.saveTo(m_viewContext->profile());
    // Bound to the network: it runs also when the form is gone by then.
    auto* relogin = new QTimer(network);
    relogin->setObjectName(QLatin1String(ReloginTimerName));
    relogin->setSingleShot(true);
    relogin->setInterval(kReloginDelayMs);
    connect(relogin, &QTimer::timeout, network, [network, relogin] {
      // deleteLater() and not delete, since the timer is still emitting its own signal here.
      relogin->deleteLater();
      network->login();
    });
    relogin->start();
  }
  SetUserNameResponse typed;
  // The response may be of the general type, for example when it carries just an error. A typed
  // one is then built from its request id, its error and the form's user id, so that done() can
  // hand over a SetUserNameResponse in either case.
  if (const auto* setUserNameResponse = dynamic_cast<const SetUserNameResponse*>(&response)) {
    typed = *setUserNameResponse;
  } else {
    typed = SetUserNameResponse(response.requestId(), response.error(), m_userId);
  }
  // Emitted last, as the dialog reacts by putting a result box in this form's place.
  emit done(typed);
}

}  // namespace user_actions_impl

#include "views/user_actions/impl/moc_ChangeUserName.cpp"
