/*
 * Builds the update dialog's widgets and ties them to the checker's signals and the stored update
 * settings. Both constructors run the same setup; what differs is whether a version is already
 * known, and that decides between asking the checker and showing the offer straight away. Answers
 * arrive later as signals and change the status text and the two buttons. The buttons and the
 * check box write their choice to the global application configuration, and the check box also
 * starts or stops the background check.
 */
#include "app/update_checker/impl/UpdateDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "app/update_checker/UpdateCheckerConfig.h"
#include "app/update_checker/impl/Msg.h"
#include "app/update_checker/impl/UpdateCheckerImpl.h"
#include "config/ApplicationConfig.h"
#include "look/DpiInfo.h"
#include "view_util/AppContext.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

#include <QMainWindow>

namespace update_checker_impl {

namespace {
// The running version in comparable form. It is parsed at each call from the string the
// application registered with Qt.
Version currentApplicationVersion() { return Version::fromString(QCoreApplication::applicationVersion()); }
}  // namespace

// Leaves m_version null, which initializeWidget takes as the order to ask the checker.
UpdateDialog::UpdateDialog(UpdateCheckerImpl* checker, AppContext* ctx, QWidget* parent)
    : QWidget(parent), m_checker(checker), m_ctx(ctx) {
  initializeWidget();
}

UpdateDialog::UpdateDialog(UpdateCheckerImpl* checker, AppContext* ctx, const Version& version, QWidget* parent)
    : QWidget(parent), m_checker(checker), m_ctx(ctx), m_version(version) {
  initializeWidget();
}

UpdateDialog::~UpdateDialog() { isNowDisplaying = false; }

void UpdateDialog::popup(UpdateDialog* dialog, AppContext* ctx) {
  ToolWidget::popup(dialog, ctx ? ctx->mainWindow() : nullptr, ToolWidgetKey());
}

// Runs once per dialog, from the constructor, after m_version has its first value.
void UpdateDialog::initializeWidget() {
  isNowDisplaying = true;
  setAutoFillBackground(true);
  setWindowTitle(Msg::updateCheck());

  m_autoCheckBox = new MCheckBox(Msg::checkInBackground(), this);
  m_currentVersionLabel = new QLabel(this);
  // Plain text keeps Qt from reading markup into strings put together at run time.
  m_currentVersionLabel->setTextFormat(Qt::PlainText);
  m_statusLabel = new QLabel(this);
  m_statusLabel->setTextFormat(Qt::PlainText);
  m_updateButton = new MButton(Msg::updateTheApplication(), this);
  m_skipButton = new MButton(Msg::skipThisVersion(), this);

  connect(m_checker, &UpdateCheckerImpl::latestAppVersionReceived, this, &UpdateDialog::onLatestAppVersionReceived);
  connect(m_checker, &UpdateCheckerImpl::error, this, &UpdateDialog::onLatestAppVersionCheckingError);
  connect(m_updateButton, &MButton::clicked, this, &UpdateDialog::onUpdateAppBtnClicked);
  connect(m_skipButton, &MButton::clicked, this, &UpdateDialog::onSkipBtnClicked);
  connect(m_autoCheckBox, &MCheckBox::toggled, this, &UpdateDialog::onAutoCheckToggled);

  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(10));
  layout->addWidget(m_autoCheckBox);
  layout->addSpacing(10);
  layout->addWidget(m_currentVersionLabel);
  layout->addWidget(m_statusLabel);
  layout->addSpacing(10);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(m_updateButton);
  buttons->addWidget(m_skipButton);
  layout->addLayout(buttons);

  // Set before the toggle would save it back: the box only shows the stored value here.
  const QSignalBlocker blocker(m_autoCheckBox);
  m_autoCheckBox->setChecked(UpdateCheckerConfig::getFrom(ApplicationConfig::global()).m_isAutoCheckForUpdatesEnabled);

  // With no version yet there is nothing to download or skip, so both buttons stay hidden until an
  // answer offers one.
  setButtonsVisible(!m_version.isNull());
  m_currentVersionLabel->setText(Msg::currentApplicationVersion().arg(QCoreApplication::applicationVersion()));
  if (m_version.isNull()) {
    // The answer comes through the signals connected above, and even the error waits for a later
    // turn, so the progress text set next does not overwrite it.
    m_checker->getAvailableApplicationVersion();
    m_statusLabel->setText(Msg::checkingForAvailableVersion() + QStringLiteral("..."));
  } else {
    showOfferedVersion();
  }
}

void UpdateDialog::onLatestAppVersionReceived(const Version& version) {
  // Stored before the comparison because showOfferedVersion and the skip button read the member,
  // not the argument.
  m_version = version;
  // An equal or older version counts as up to date: running 2.5 and receiving 2.5 or 2.4 hides the
  // buttons, while 2.6 is offered.
  if (!(version > currentApplicationVersion())) {
    m_statusLabel->setText(Msg::upToDate());
    setButtonsVisible(false);
  } else {
    showOfferedVersion();
    setButtonsVisible(true);
  }
}

void UpdateDialog::onLatestAppVersionCheckingError() {
  setButtonsVisible(false);
  m_statusLabel->setText(Msg::unableToRetrieveVersion());
}

void UpdateDialog::onUpdateAppBtnClicked() {
  const QUrl downloadPage = UpdateCheckerConfig::getFrom(ApplicationConfig::global()).downloadPageUrl();
  // Without a valid address no browser is opened, but the dialog closes all the same.
  if (downloadPage.isValid()) {
    QDesktopServices::openUrl(downloadPage);
  }
  close();
}

void UpdateDialog::onSkipBtnClicked() {
  // Loads the whole configuration, changes one value and saves it all, so the other update
  // settings keep their stored values.
  UpdateCheckerConfig config = UpdateCheckerConfig::getFrom(ApplicationConfig::global());
  config.m_skipedAppVersion = m_version;
  config.saveTo(ApplicationConfig::global());
  close();
}

void UpdateDialog::onAutoCheckToggled(bool isChecked) {
  UpdateCheckerConfig config = UpdateCheckerConfig::getFrom(ApplicationConfig::global());
  config.m_isAutoCheckForUpdatesEnabled = isChecked;
  config.saveTo(ApplicationConfig::global());
  // The new choice takes effect at once, not at the next start.
  if (isChecked) {
    m_checker->startBackgroundCheck();
  } else {
    m_checker->stopBackgroundCheck();
  }
}

void UpdateDialog::setButtonsVisible(bool visible) {
  m_updateButton->setVisible(visible);
  m_skipButton->setVisible(visible);
}

void UpdateDialog::showOfferedVersion() {
  m_statusLabel->setText(Msg::availableApplicationVersion().arg(m_version.toMajorMinorPatchBuildString()));
}

}  // namespace update_checker_impl

#include "app/update_checker/impl/moc_UpdateDialog.cpp"
