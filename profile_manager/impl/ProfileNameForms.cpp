#include "profile_manager/impl/ProfileNameForms.h"

#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "config/ProfileNameInputValidator.h"
#include "look/DpiInfo.h"
#include "profile_manager/ProfileManagerNeeds.h"
#include "profile_manager/impl/Msg.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace profile_manager_impl {

namespace {

constexpr int kFormWidthInDip = 295;
constexpr int kFormHeightInDip = 130;
constexpr int kCreateFormGapInDip = 16;

// Tab and Shift+Tab go round the form's controls and never leave it.
bool moveFocusWithinForm(QWidget* form, bool next) {
  if (QWidget* target = WidgetUtil::nextFocusWidget(form, nullptr, next, true)) {
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  return true;
}

void focusLater(QWidget* field) {
  QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
}

}  // namespace

ProfileNameField::ProfileNameField(ProfileNameField::Mode mode, ProfileManagerNeeds* needs, QWidget* parent)
    : MTextField(MTextField::LineEditor, parent) {
  setLabelText(Msg::profileName());
  setInputValidator(new ProfileNameInputValidator(this));
  if (mode == Create) {
    setInfoText(needs->createProfileDescription());
  }
}

CreateProfileWidget::CreateProfileWidget(ProfileManagerNeeds* needs, QWidget* parent) : QWidget(parent) {
  m_nameField = new ProfileNameField(ProfileNameField::Create, needs, this);
  m_button = new MButton(Msg::createProfile(), this);
  setWindowTitle(Msg::createANewProfile());
  layoutControls();
  adjustControls();
  connect(m_nameField, &MTextField::textChanged, this, &CreateProfileWidget::adjustControls);
  connect(m_button, &MButton::clicked, this, &CreateProfileWidget::onCreateProfileButtonClicked);
  focusLater(m_nameField);
}

void CreateProfileWidget::layoutControls() {
  delete layout();
  const DpiInfo dpi(this);
  auto* grid = new QGridLayout(this);
  grid->setAlignment(Qt::AlignVCenter);
  grid->addWidget(m_nameField, 0, 0, 1, 2);
  grid->setRowMinimumHeight(1, dpi.dipToLogicalY(kCreateFormGapInDip));
  grid->addWidget(m_button, 2, 0, 1, 2, Qt::AlignCenter);
}

void CreateProfileWidget::adjustControls() { m_button->setEnabled(m_nameField->isTextValid()); }

void CreateProfileWidget::onCreateProfileButtonClicked() {
  ApplicationConfig::global()->getOrCreateProfile(m_nameField->text());
  deleteLater();
}

QSize CreateProfileWidget::sizeHint() const {
  return DpiInfo(this).dipToLogicalSize(kFormWidthInDip, kFormHeightInDip);
}

bool CreateProfileWidget::focusNextPrevChild(bool next) { return moveFocusWithinForm(this, next); }

RenameProfileWidget::RenameProfileWidget(const QString& oldName, ProfileManagerNeeds* needs, QWidget* parent)
    : QWidget(parent), m_oldName(oldName) {
  m_nameField = new ProfileNameField(ProfileNameField::Rename, needs, this);
  m_button = new MButton(Msg::rename(), this);
  setWindowTitle(Msg::renameProfile() + QLatin1Char(' ') + m_oldName);
  m_nameField->setText(m_oldName);
  connectControls();
  layoutControls();
  adjustControls();
  focusLater(m_nameField);
}

void RenameProfileWidget::connectControls() {
  connect(m_nameField, &MTextField::textChanged, this, &RenameProfileWidget::adjustControls);
  connect(m_button, &MButton::clicked, this, &RenameProfileWidget::onCreateProfileButtonClicked);
}

void RenameProfileWidget::layoutControls() {
  delete layout();
  auto* box = new QVBoxLayout(this);
  box->addWidget(m_nameField);
  box->addWidget(m_button, 0, Qt::AlignCenter);
}

void RenameProfileWidget::adjustControls() { m_button->setEnabled(m_nameField->isTextValid()); }

void RenameProfileWidget::onCreateProfileButtonClicked() {
  ApplicationConfig::global()->renameProfile(m_oldName, m_nameField->text());
  deleteLater();
}

QSize RenameProfileWidget::sizeHint() const {
  return DpiInfo(this).dipToLogicalSize(kFormWidthInDip, kFormHeightInDip);
}

bool RenameProfileWidget::focusNextPrevChild(bool next) { return moveFocusWithinForm(this, next); }

}  // namespace profile_manager_impl

#include "profile_manager/impl/moc_ProfileNameForms.cpp"
