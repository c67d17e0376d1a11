/*
 * Shows one user's profile in a tool window: the picture, a button for the account settings and
 * the editable fields. The fields are loaded from the engine's local data and sent as a request on
 * saving; the form settles again when the engine reports the updated user. Closing runs from the
 * outer scroll area to the dialog inside it, which may hold it up to ask about unsaved edits.
 * Deletion runs the other way: once the dialog is destroyed, the scroll area removes itself. The
 * picture can be replaced through its overlay button or by a drop, both ending in the same edit
 * action.
 */
#include "views/user_actions/impl/UserProfileDialog.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtMath>

#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "core/misc/MimeUtil.h"
#include "core/safe_picture/SafePicture.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "engine/entity_watchers/UserPictureWatcher.h"
#include "engine/entity_watchers/UserWatcher.h"
#include "engine/permission_watchers/CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher.h"
#include "engine/permission_watchers/UpdateUserProfilePermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/PainterUtil.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "model_types/UserProperties.h"
#include "network/Network.h"
#include "protocol/Request.h"
#include "protocol/SetUserProfileFieldsRequest.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/UserAccountSettingsContextMenuAction.h"
#include "views/user_actions/impl/EditUserPicture.h"
#include "views/user_actions/impl/Msg.h"
#include "views/user_picture_kit/UserPictureCache.h"
#include "views/user_view_kit/UserProfileFieldsForm.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace user_actions_impl {

namespace {

// The translucent round edit overlay over the picture.
class EditButtonStyle : public MButtonStyleLight {
 public:
  // The button is kept because the corner radius is read from its current size at each call.
  explicit EditButtonStyle(MButton* button) : MButtonStyleLight(button), m_button(button) {}

  QColor iconColor(const MButton*) const override { return Qt::white; }
  // An alpha of 85 out of 255 covers one third, so two thirds of the picture still show through.
  QColor bgColor(const MButton*) const override { return QColor(0, 0, 0, 85); }
  QMargins paddingInDip() const override { return QMargins(0, 0, 0, 0); }
  double borderRadiusInDip() const override { return qMin(m_button->width(), m_button->height()); }

 private:
  MButton* m_button;
};

// Looks the user up anew on each call, so callers work on the engine's current data. The result is
// null for an unknown id, which OpenUserProfileAction::refresh() tests for.
User profileUser(ViewContext* viewContext, qint64 userId) {
  return viewContext->model()->engine()->userEngine()->findUserByUserId(userId);
}

}  // namespace

// --- The action ---

OpenUserProfileAction::OpenUserProfileAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(viewContext, parent), m_userId(userId) {
  setSvgIcon(Glyphs::userProfile());
  Model* model = viewContext->model();
  setText(userId == model->myUserId() ? Msg::myUserProfile() : TrCommon::userProfile());
  setPermissionWatcher(new CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher(model->myUserId(), userId,
                                                                                     model->engine(), this));
  // A user who reaches the local data later (a user just created, say) can be opened from then on.
  connect(model->engine(), &Engine::engineEvent, this, [this](const EngineEvent& event) {
    // The type is tested before each cast, and && stops at a mismatch; casting another kind of
    // event to these classes would be undefined behaviour.
    const bool isThisUser = (event.type() == EngineEventType::UserCreated &&
                             static_cast<const UserCreatedEngineEvent&>(event).userId() == m_userId) ||
                            (event.type() == EngineEventType::UserDeleted &&
                             static_cast<const UserDeletedEngineEvent&>(event).userId() == m_userId);
    if (isThisUser) refresh();
  });
  refresh();
}

// The base class goes first, so the local lookup has the last word on whether the action is
// enabled: a profile that cannot be loaded cannot be opened.
void OpenUserProfileAction::refresh() {
  InteractiveAction::refresh();
  const bool isKnown = !profileUser(viewContext(), m_userId).isNull();
  if (!isKnown) qCritical().noquote() << EngineError::msgUserNotFoundByUserId(m_userId);
  setEnabled(isKnown);
}

void OpenUserProfileAction::onTriggered() { UserProfileDialog::popup(m_userId, viewContext()); }

// --- The dialog ---

UserProfileDialog::UserProfileDialog(qint64 userId, ViewContext* viewContext) {
  // Created before the header's widgets although it is laid out below them: Qt's default tab order
  // follows creation, so the fields come first.
  m_fieldsWidget = new UserProfileFieldsWidget(userId, viewContext, this);
  // An accepted close deletes the dialog, and its destroyed() signal then takes the surrounding
  // scroll area along.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(profileUser(viewContext, userId).displayName() + QStringLiteral(" - ") + TrCommon::userProfile() +
                 QStringLiteral(" - ") + QGuiApplication::applicationDisplayName());
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignVCenter);
  // The right margin is zero here because the header brings its own; the fields may reach the edge
  // of the scroll area.
  layout->setContentsMargins(dpi.dipToLogicalX(6), dpi.dipToLogicalY(6), 0, dpi.dipToLogicalY(6));
  auto* header = new QHBoxLayout();
  header->setAlignment(Qt::AlignTop);
  header->setContentsMargins(0, 0, dpi.dipToLogicalX(8), 0);
  m_pictureControl = new UserPictureControlWidget(userId, viewContext, this);
  header->addWidget(m_pictureControl);
  auto* settings = new UserAccountSettingsContextMenuAction(userId, viewContext, this);
  m_accountSettingsButton = new MButton(settings, this);
  m_accountSettingsButton->setText(settings->text());
  m_accountSettingsButton->setStyle(MButtonStyleLight::global());
  header->addWidget(m_accountSettingsButton, 0, Qt::AlignBottom);
  header->addStretch(0);
  layout->addLayout(header);
  layout->addWidget(m_fieldsWidget, 0, Qt::AlignTop);
  auto* watcher = new UserWatcher(userId, viewContext->model()->engine(), this);
  connect(watcher, &UserWatcher::userDeleted, this, &QObject::deleteLater);
}

// The scroll area is what gets popped up, but the caller receives the dialog inside it. That
// pointer is dead once the dialog has closed or the user is deleted.
UserProfileDialog* UserProfileDialog::popup(qint64 userId, ViewContext* viewContext) {
  auto* dialog = new UserProfileDialog(userId, viewContext);
  ToolWidgetPopup(viewContext, ToolWidgetPopup::shortNameOf<UserProfileDialog>())
      .withSubKey(userId)
      .inToolWindowInSplitViewMode()
      .popUp(new UserProfileWidgetScrollArea(dialog));
  return dialog;
}

QSize UserProfileDialog::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(400, 640)); }

// With unsaved edits the close is refused for now and the box decides. Its done() comes only from
// Save and Don't save, so dismissing the box leaves the dialog open with the edits intact.
void UserProfileDialog::closeEvent(QCloseEvent* event) {
  if (!m_fieldsWidget->hasUnsavedChanges()) {
    event->accept();
    return;
  }
  event->ignore();
  auto* box = new UnsavedChangesBox(Msg::unsavedChanges(), Msg::unsavedProfileChanges(), this);
  connect(box, &UnsavedChangesBox::done, this, &UserProfileDialog::onUnsavedChangesBoxDone);
  box->popup();
}

void UserProfileDialog::onUnsavedChangesBoxDone(bool save) {
  if (save) m_fieldsWidget->saveChanges();
  // Not close(): the Save button is still enabled at this point, so closeEvent() would ask again.
  // Deletion is deferred because the call comes from the box, a child of this dialog, in the
  // middle of its signal.
  deleteLater();
}

UnsavedChangesBox::UnsavedChangesBox(const QString& title, const QString& text, QWidget* parent) : MMenu(parent) {
  setCenterAligned(true);
  addTitle(title);
  addText(text);
  auto* save = new MAction(TrCommon::save(), this);
  auto* dontSave = new MAction(TrCommon::dontSave(), this);
  connect(save, &QAction::triggered, this, [this] { emit done(true); });
  connect(dontSave, &QAction::triggered, this, [this] { emit done(false); });
  addActions({save, dontSave}, Qt::Horizontal);
}

UserProfileWidgetScrollArea::UserProfileWidgetScrollArea(QWidget* content) : MScrollArea(content) {
  // The area has no use without its content, whichever way that went: closed, answered through the
  // box or removed with the user.
  connect(content, &QObject::destroyed, this, &QObject::deleteLater);
}

QSize UserProfileWidgetScrollArea::minimumSizeHint() const { return DpiInfo(this).dipToLogical(QSize(360, 400)); }

// Only ever vertical scrolling: the content is as wide as the area.
void UserProfileWidgetScrollArea::resizeEvent(QResizeEvent* event) {
  MScrollArea::resizeEvent(event);
  // widget() is null once the content is destroyed, while the area lives on until its
  // deleteLater() runs; a resize or close can still arrive in between.
  if (QWidget* content = widget()) content->setFixedWidth(width());
}

// The area never accepts a close itself but passes it to the dialog. If the dialog accepts, it is
// deleted and the area follows; if it asks first, the window stays. Accepting here would hide the
// window with the edits still unsaved.
void UserProfileWidgetScrollArea::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (QWidget* content = widget()) content->close();
}

// --- The fields ---

UserProfileFieldsWidget::UserProfileFieldsWidget(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_userId(userId), m_viewContext(viewContext) {
  m_form = new UserProfileFieldsForm(this);
  m_saveButton = new MButton(TrCommon::save(), this);
  m_revertButton = new MButton(Msg::revert(), this);
  connectControls();
  Model* model = viewContext->model();
  auto* userWatcher = new UserWatcher(userId, model->engine(), this);
  connect(userWatcher, &UserWatcher::userUpdated, this, &UserProfileFieldsWidget::refresh);
  connect(userWatcher, &UserWatcher::userDeleted, this, &QObject::deleteLater);
  // Both ids are plain qint64, so the compiler would not notice a swap: the profile's user goes
  // first and the logged-in one second, the reverse of the watcher in OpenUserProfileAction.
  auto* permission = new UpdateUserProfilePermissionWatcher(userId, model->myUserId(), model->engine(), this);
  const auto applyPermission = [this, permission] { setReadOnly(!permission->permission().isGranted()); };
  connect(permission, &PermissionWatcher::changed, this, applyPermission);
  // changed() only reports later changes, so the present state is applied once by hand.
  applyPermission();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_form);
  auto* buttons = new QHBoxLayout();
  buttons->setSpacing(DpiInfo(this).dipToLogicalY(8));
  buttons->addStretch(1);
  buttons->addWidget(m_saveButton);
  buttons->addWidget(m_revertButton);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  refresh();
}

void UserProfileFieldsWidget::connectControls() {
  connect(m_form, &UserProfileFieldsForm::changed, this, &UserProfileFieldsWidget::onUserDataModified);
  connect(m_saveButton, &MButton::clicked, this, &UserProfileFieldsWidget::saveChanges);
  // Revert needs no copy of the old values: it loads the form from the engine's data again, just
  // as an update of the user does.
  connect(m_revertButton, &MButton::clicked, this, &UserProfileFieldsWidget::refresh);
}

// The enabled state of the Save button is the only record of unsaved edits. Enabling or disabling
// it elsewhere would change what closing the dialog does. An edit typed and then taken back still
// counts, as nothing compares values.
bool UserProfileFieldsWidget::hasUnsavedChanges() const { return m_saveButton->isEnabled(); }

UserProperties UserProfileFieldsWidget::toUserProfileFields() const {
  // Starts from the stored properties and lets the form write over them, so that properties the
  // form does not handle are sent back unchanged instead of being lost.
  UserProperties properties = profileUser(m_viewContext, m_userId).properties();
  m_form->saveTo(&properties);
  return properties;
}

void UserProfileFieldsWidget::loadFrom(const UserProperties& properties) {
  m_form->loadFrom(properties);
  // Switched off after the form is filled: should filling it emit changed(), onUserDataModified()
  // will have enabled both buttons.
  m_saveButton->setEnabled(false);
  m_revertButton->setEnabled(false);
}

void UserProfileFieldsWidget::setReadOnly(bool readOnly) {
  m_form->setReadOnly(readOnly);
  // Only visibility changes here. The enabled state stays as it is, because it carries the mark
  // for unsaved edits.
  m_saveButton->setVisible(!readOnly);
  m_revertButton->setVisible(!readOnly);
}

void UserProfileFieldsWidget::refresh() { loadFrom(profileUser(m_viewContext, m_userId).properties()); }

void UserProfileFieldsWidget::onUserDataModified() {
  m_saveButton->setEnabled(true);
  m_revertButton->setEnabled(true);
}

// The whole property set goes out; the saved values come back through the user's update.
void UserProfileFieldsWidget::saveChanges() {
  // The buttons are left alone: they go off when the user's update runs refresh(). A request that
  // fails thus leaves the edits in the form, still marked as unsaved.
  m_viewContext->network()->sendUserTriggeredRequest(
      SetUserProfileFieldsRequest(Request::nextRequestId(), m_userId, toUserProfileFields()), this);
}

// --- The picture ---

UserPictureControlWidget::UserPictureControlWidget(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_userId(userId), m_viewContext(viewContext) {
  m_editButton = new MButton(Glyphs::edit(), this);
  m_editButton->setStyle(new EditButtonStyle(m_editButton));
  setMouseTracking(true);
  setAcceptDrops(true);
  setMinimumSize(DpiInfo(this).dipToLogical(QSize(64, 64)));
  updateEditButton();
  connect(m_editButton, &MButton::clicked, this, &UserPictureControlWidget::onEditButtonClicked);
  auto* pictureWatcher = new UserPictureWatcher(userId, viewContext->model()->engine(), this);
  // update() has several overloads; the empty qOverload picks the one without arguments.
  connect(pictureWatcher, &UserPictureWatcher::changed, this, qOverload<>(&QWidget::update));
  connect(UserPictureCache::instance(viewContext), &UserPictureCache::userPictureChanged, this,
          &UserPictureControlWidget::onUserPictureChanged);
}

// Asks through a short-lived watcher and follows no changes, so the answer holds for this moment
// only. It is fetched anew for each hover, resize, drag and drop.
bool UserPictureControlWidget::isPermissonGranted() const {
  Model* model = m_viewContext->model();
  const UpdateUserProfilePermissionWatcher watcher(m_userId, model->myUserId(), model->engine(), nullptr);
  return watcher.permission().isGranted();
}

QSize UserPictureControlWidget::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(96, 96)); }

void UserPictureControlWidget::updateEditButton() {
  const int side = qMin(width(), height());
  // Centres the largest square that fits: at 120 by 96 the side is 96, x is 12 and y is 0. No
  // layout manages the button, so its place has to be set here.
  m_editButton->setGeometry(qRound((width() - side) / 2.0), qRound((height() - side) / 2.0), side, side);
  m_editButton->setVisible(isPermissonGranted() && underMouse());
}

void UserPictureControlWidget::onEditButtonClicked() {
  // The action lives on the stack, hence no parent, and is gone when this method returns.
  EditUserPictureAction action(m_userId, m_viewContext, nullptr);
  action.trigger();
}

void UserPictureControlWidget::onUserPictureChanged(qint64 userId) {
  // The cache serves many users and reports each one's change, so the others are filtered out.
  if (userId == m_userId) update();
}

bool UserPictureControlWidget::event(QEvent* event) {
  // Moving onto the overlay button sends no Leave to this widget, since the button is its child;
  // the button therefore stays visible while the pointer is on it.
  if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
    QWidget::event(event);
    updateEditButton();
    return true;
  }
  return QWidget::event(event);
}

void UserPictureControlWidget::paintEvent(QPaintEvent*) {
  const int side = qMin(width(), height());
  // The cache is asked on each paint, so a plain update() is enough to bring in a changed picture.
  // The square has the same side as the edit button, which therefore covers it.
  const QImage image = UserPictureCache::instance(m_viewContext)
                           ->userPicture(m_userId, QSize(side, side), side, devicePixelRatioF(), QColor());
  QPainter painter(this);
  PainterUtil::drawImageInCenter(image, &painter);
}

void UserPictureControlWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  updateEditButton();
}

void UserPictureControlWidget::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* data = event->mimeData();
  const bool offersPicture = MimeUtil::containsImage(data) || !MimeUtil::offeredPictureFormat(data).isEmpty();
  // Without acceptance here Qt delivers no drop to this widget.
  if (offersPicture && isPermissonGranted()) event->acceptProposedAction();
}

void UserPictureControlWidget::dropEvent(QDropEvent* event) {
  // Checked again because the permission can be withdrawn between the start of the drag and the
  // drop.
  if (!isPermissonGranted()) return;
  const QMimeData* data = event->mimeData();
  QImage image;
  // Another program's picture is read as a dropped file is, through SafePicture: Qt's own image
  // data of it would be decoded with the format guessed from the content, an SVG by Qt's reader.
  if (const auto offered = MimeUtil::offeredPicture(data)) {
    image = SafePicture::fromData(offered->bytes, offered->formatHint).read();
  } else if (data->hasImage()) {
    image = qvariant_cast<QImage>(data->imageData());
  } else if (data->hasUrls() && !data->urls().isEmpty()) {
    // Of several dropped files only the first is used.
    image = SafePicture::fromFile(data->urls().first().toLocalFile()).read();
  }
  // Data that yields no picture ends here, with the drop not accepted and no edit action started.
  if (image.isNull()) return;
  event->acceptProposedAction();
  EditUserPictureAction action(m_userId, m_viewContext, image, nullptr);
  action.trigger();
}

}  // namespace user_actions_impl

#include "views/user_actions/impl/moc_UserProfileDialog.cpp"
