/*
 * Offers the normal and the compact room list as two radio buttons and carries the choice between
 * them and the profile's NavigationPaneConfig. load() checks the button that fits the stored flag
 * and save() writes the flag back; the rooms pile, which compares old and new configs, then
 * rebuilds its items.
 */
#include "views/navigation_pane/impl/NavigationPaneOptionsPage.h"

#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "views/navigation_pane/impl/NavigationPaneConfig.h"
#include "views/navigation_pane/impl/Resources.h"
#include "views/navigation_pane/impl/Texts.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MGroupBox.h"

namespace navigation_pane_impl {

NavigationPaneOptionsPage::NavigationPaneOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr) {
  // Siblings in the radio button mode exclude each other.
  m_normalListButton = new MCheckBox(MCheckBox::RadioButton, this);
  m_compactListButton = new MCheckBox(MCheckBox::RadioButton, this);
  setIcon(Resources::global().m_optionsPageIcon);
  setTitle(texts::navigationPane());
  m_normalListButton->setText(texts::normalList());
  m_compactListButton->setText(texts::compactList());
  layoutControls();
  watchForChange(QList<QWidget*>{m_normalListButton, m_compactListButton});
}

void NavigationPaneOptionsPage::layoutControls() {
  const DpiInfo dpiInfo(this);
  const QMargins margins(dpiInfo.dipToLogicalX(0), dpiInfo.dipToLogicalY(4), dpiInfo.dipToLogicalX(0),
                         dpiInfo.dipToLogicalY(4));
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(dpiInfo.dipToLogicalY(20));
  layout->setContentsMargins(margins);

  auto* groupBox = new MGroupBox(texts::roomListDisplayMode(), this);
  auto* groupLayout = new QVBoxLayout(groupBox);
  groupLayout->setContentsMargins(margins);
  groupLayout->setSpacing(dpiInfo.dipToLogicalY(10));
  // The layout makes both buttons children of the group box; they stay siblings and so still
  // exclude each other.
  groupLayout->addWidget(m_normalListButton);
  groupLayout->addWidget(m_compactListButton);
  layout->addWidget(groupBox);
}

void NavigationPaneOptionsPage::load() {
  const bool isCompact = NavigationPaneConfig::getFrom(profile()).m_isRoomListInCompactMode;
  if (isCompact) {
    // Checking one is enough, as the exclusion clears the other.
    m_compactListButton->setChecked(true);
  } else {
    m_normalListButton->setChecked(true);
  }
}

void NavigationPaneOptionsPage::save() {
  // Taken as a copy with all its fields, so that saving the mode leaves the expansion flags and
  // the scroll offset as they were.
  NavigationPaneConfig config = NavigationPaneConfig::getFrom(profile());
  config.m_isRoomListInCompactMode = m_compactListButton->isChecked();
  config.saveTo(profile());
}

}  // namespace navigation_pane_impl

#include "views/navigation_pane/impl/moc_NavigationPaneOptionsPage.cpp"
