/*
 * Shows and stores the application-wide settings of the main window, the tray icon and the program
 * start. Construction runs in a fixed order: createControls() makes the check boxes,
 * layoutControls() sorts them into group boxes, and connectControls() watches them. load() copies
 * GeneralConfig into the controls and save() copies the controls back, one setter for each value.
 * adjustControls() enables a dependent box only while the box it depends on is checked.
 */
#include "views/options_dialog/impl/GeneralOptionsPage.h"

#include <QHBoxLayout>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "config/ApplicationConfig.h"
#include "view_util/GeneralConfig.h"
#include "views/options_dialog/impl/Msg.h"
#include "views/options_dialog/impl/PageLayout.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mcheck_box/MCheckBoxesGroup.h"
#include "widgets/mgroup_box/MGroupBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mwidget_layout_item/MWidgetLayoutItem.h"

namespace options_dialog_impl {

// The order matters, as the control pointers are null until createControls() has run and the two
// later steps use them unchecked.
GeneralOptionsPage::GeneralOptionsPage(OptionsWidget* optionsWidget) : OptionsPage(optionsWidget, nullptr) {
  setTitle(Msg::general());
  setIcon(Glyphs::lightSwitch());
  createControls();
  layoutControls();
  connectControls();
}

GeneralOptionsPage::~GeneralOptionsPage() = default;

// The controls start as children of the page and move to their group box when they are added to
// its layout.
void GeneralOptionsPage::createControls() {
  m_closeToTrayCheckBox = new MCheckBox(Msg::minimizeOnClose(), this);
  m_minimizeToTrayCheckBox = new MCheckBox(Msg::minimizeOnMinimize(), this);
  m_showUnreadCountCheckBox = new MCheckBox(Msg::showUnread(), this);
  m_blinkUnreadCountCheckBox = new MCheckBox(Msg::blinkUnread(), this);
  m_startWithSystemCheckBox = new MCheckBox(Msg::startWithSystem(), this);
  m_minimizeAtStartCheckBox = new MCheckBox(Msg::minimizeOnStartup(), this);
  m_statusBarCheckBox = new MCheckBox(Msg::showStatusBar(), this);
  // The two view mode buttons are joined in one group, which gives connectControls() a single
  // signal for both.
  m_viewModeGroup = new MCheckBoxesGroup(this);
  m_singleRadioButton = new MCheckBox(MCheckBox::RadioButton, Msg::single(), this);
  m_splitRadioButton = new MCheckBox(MCheckBox::RadioButton, Msg::split(), this);
  m_viewModeGroup->addCheckBox(m_singleRadioButton);
  m_viewModeGroup->addCheckBox(m_splitRadioButton);
}

// Groups appear from top to bottom in the order they are added to the page layout.
void GeneralOptionsPage::layoutControls() {
  const DpiInfo dpi(this);
  QVBoxLayout* page = makePageLayout(this);

  auto* viewGroup = new MGroupBox(Msg::viewOptions(), this);
  QVBoxLayout* view = makeGroupLayout(viewGroup);
  view->addWidget(m_statusBarCheckBox);
  MWidgetLayoutItem::addToLayout(view, new MLabel(Msg::viewMode(), viewGroup),
                                 QMargins(dpi.dipToLogicalX(5), 0, 0, 0));
  // Created without a parent. addLayout() below hands it to the group's layout, which then owns
  // it.
  auto* modes = new QHBoxLayout();
  modes->setContentsMargins(dpi.dipToLogicalX(10), 0, 0, 0);
  modes->setSpacing(dpi.dipToLogicalX(10));
  modes->setAlignment(Qt::AlignLeft);
  modes->addWidget(m_singleRadioButton, 0, Qt::AlignLeft);
  modes->addWidget(m_splitRadioButton, 0, Qt::AlignLeft);
  view->addLayout(modes);
  page->addWidget(viewGroup);

  m_closeMinimizeGroup = new MGroupBox(Msg::closeMinimizeBehavior(), this);
  QVBoxLayout* closeMinimize = makeGroupLayout(m_closeMinimizeGroup);
  closeMinimize->addWidget(m_closeToTrayCheckBox);
  closeMinimize->addWidget(m_minimizeToTrayCheckBox);
  // The tray is looked up once, while the page is being built. Without a tray the group is hidden,
  // but its two values are still loaded and saved.
  m_closeMinimizeGroup->setVisible(QSystemTrayIcon::isSystemTrayAvailable());
  page->addWidget(m_closeMinimizeGroup);

  m_trayIconGroup = new MGroupBox(Msg::systemTrayIcon(), this);
  QVBoxLayout* trayIcon = makeGroupLayout(m_trayIconGroup);
  trayIcon->addWidget(m_showUnreadCountCheckBox);
  trayIcon->addWidget(m_blinkUnreadCountCheckBox);
  page->addWidget(m_trayIconGroup);

  m_startupGroup = new MGroupBox(Msg::startupOptions(), this);
  QVBoxLayout* startup = makeGroupLayout(m_startupGroup);
  startup->addWidget(m_startWithSystemCheckBox);
  auto* indented = new QHBoxLayout();
  indented->setContentsMargins(0, 0, 0, 0);
  indented->setSpacing(0);
  // The indent marks this box as depending on the one above it, the same pair that
  // adjustControls() links.
  indented->addSpacing(dpi.dipToLogicalX(20));
  indented->addWidget(m_minimizeAtStartCheckBox);
  startup->addLayout(indented);
  page->addWidget(m_startupGroup);
  // With the group hidden the user cannot change these two boxes, so save() writes back what
  // load() put in them.
  m_startupGroup->hide();

  // Takes up the spare height, so the groups stay together at the top.
  page->addStretch(1);
}

void GeneralOptionsPage::connectControls() {
  // A new check box has to be added to this list, to load() and to save(). The radio buttons are
  // absent because their group reports for them.
  watchForChange({m_statusBarCheckBox, m_closeToTrayCheckBox, m_minimizeToTrayCheckBox, m_showUnreadCountCheckBox,
                  m_blinkUnreadCountCheckBox, m_startWithSystemCheckBox, m_minimizeAtStartCheckBox});
  connect(m_viewModeGroup, &MCheckBoxesGroup::checkBoxToggled, this, &GeneralOptionsPage::onOptionChanged);
}

// Changes only whether the dependent boxes can be used. Their check marks stay, so switching the
// unread number off and on again brings back the earlier blink choice, and save() stores a
// disabled box as it stands.
void GeneralOptionsPage::adjustControls() {
  m_blinkUnreadCountCheckBox->setEnabled(m_showUnreadCountCheckBox->isChecked());
  m_minimizeAtStartCheckBox->setEnabled(m_startWithSystemCheckBox->isChecked());
}

void GeneralOptionsPage::load() {
  const GeneralConfig& config = GeneralConfig::getFrom(ApplicationConfig::global());
  m_statusBarCheckBox->setChecked(config.isStatusBarVisible());
  m_closeToTrayCheckBox->setChecked(config.isMinimizeToSystemTrayOnClose());
  m_minimizeToTrayCheckBox->setChecked(config.isMinimizeToSystemTrayOnMinimize());
  m_showUnreadCountCheckBox->setChecked(config.isShowNumberOfUnreadMessagesOnSystemTrayIcon());
  m_blinkUnreadCountCheckBox->setChecked(config.isBlinkNumberOfUnreadMessagesOnSystemTrayIcon());
  m_startWithSystemCheckBox->setChecked(config.isStartWhenOperatingSystemStarts());
  m_minimizeAtStartCheckBox->setChecked(config.isMinimizeToSystemTrayOnStartup());
  // Any mode other than Single is shown as Split, so one of the two buttons is checked after
  // loading.
  if (config.viewMode() == ViewMode::Single) {
    m_singleRadioButton->setChecked(true);
  } else {
    m_splitRadioButton->setChecked(true);
  }
}

void GeneralOptionsPage::save() {
  // Starts from a copy of the stored section, so values this page does not set remain as they
  // were.
  GeneralConfig config = GeneralConfig::getFrom(ApplicationConfig::global());
  config.setStatusBarVisible(m_statusBarCheckBox->isChecked());
  config.setMinimizeToSystemTrayOnClose(m_closeToTrayCheckBox->isChecked());
  config.setMinimizeToSystemTrayOnMinimize(m_minimizeToTrayCheckBox->isChecked());
  config.setShowNumberOfUnreadMessagesOnSystemTrayIcon(m_showUnreadCountCheckBox->isChecked());
  config.setBlinkNumberOfUnreadMessagesOnSystemTrayIcon(m_blinkUnreadCountCheckBox->isChecked());
  config.setStartWhenOperatingSystemStarts(m_startWithSystemCheckBox->isChecked());
  config.setMinimizeToSystemTrayOnStartup(m_minimizeAtStartCheckBox->isChecked());
  // Mirrors load(): Split is stored whenever the Single button is not checked.
  config.setViewMode(m_singleRadioButton->isChecked() ? ViewMode::Single : ViewMode::Split);
  config.saveTo(ApplicationConfig::global());
}

}  // namespace options_dialog_impl

#include "views/options_dialog/impl/moc_GeneralOptionsPage.cpp"
