/*
 * Shows the device a watcher reports as nearest to the selection, and lets the user choose another
 * from a popup menu. Bar and menu never talk to each other: a choice in the menu goes to the
 * watcher through setCurrentDevice(), and the watcher's changed signal makes the bar read it
 * again. Neither widget stores a device of its own.
 */
#include "views/media_device_view_kit/impl/SelectedMediaDeviceBar.h"

#include <QAction>
#include <QHBoxLayout>

#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "views/media_device_view_kit/impl/MediaDevicesWatchers.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mlabel/MLabel.h"

namespace media_device_view_kit_impl {

namespace {
// Written in refresh() and read back in onActionTriggered(); a name that differed between the two
// would yield an empty string, not an error.
const char* const kDeviceIdProperty = "deviceId";
const char* const kDisplayNameProperty = "displayName";
}  // namespace

SelectedMediaDeviceBar::SelectedMediaDeviceBar(AbstractMediaDevicesWatcher* watcher, QWidget* parent)
    : QWidget(parent), m_watcher(watcher) {
  m_nameLabel = new MLabel(this);
  m_nameLabel->setTextElidingEnabled(true);
  m_arrowLabel = new MLabel(QString(QChar(0x25BC)), this);
  FontUtil::stepFontSize(2, m_nameLabel);
  FontUtil::stepFontSize(2, m_arrowLabel);
  setCursor(Qt::PointingHandCursor);
  const DpiInfo dpi(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, dpi.dipToLogicalY(4), 0, dpi.dipToLogicalY(4));
  layout->setSpacing(dpi.dipToLogicalX(4));
  layout->addWidget(m_arrowLabel);
  layout->addWidget(m_nameLabel);
  layout->addStretch();
  auto* clickWatcher = new MouseClickWatcher(this);
  clickWatcher->setAnimationEnabled(true);
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, &SelectedMediaDeviceBar::onClicked);
  connect(watcher, &AbstractMediaDevicesWatcher::changed, this, &SelectedMediaDeviceBar::refresh);
  // The signal reports later changes only, so the first text and colour are fetched here, once
  // both labels exist.
  refresh();
}

void SelectedMediaDeviceBar::refresh() {
  const MediaDeviceIdentity nearest = m_watcher->nearestToSelectedDevice();
  m_nameLabel->setText(nearest.displayName());
  m_nameLabel->setToolTip(nearest.deviceId());
  const MPalette* palette = MPalette::instance(this);
  // The nearest device need not be among the available ones; name and arrow then take bg(6) in
  // place of the link colour.
  const QColor color = m_watcher->availableDevices().contains(nearest) ? palette->link() : palette->bg(6);
  m_nameLabel->setTextColor(color);
  m_arrowLabel->setTextColor(color);
}

void SelectedMediaDeviceBar::onClicked() { (new SelectMediaDeviceMenu(m_watcher, this))->popup(); }

SelectMediaDeviceMenu::SelectMediaDeviceMenu(AbstractMediaDevicesWatcher* watcher, QWidget* parent)
    : MMenu(parent), m_watcher(watcher) {
  connect(watcher, &AbstractMediaDevicesWatcher::changed, this, &SelectMediaDeviceMenu::refresh);
  refresh();
}

void SelectMediaDeviceMenu::refresh() {
  // Runs again on each change while the menu lives; without clearing, the devices would be listed
  // twice.
  clear();
  addTitle(m_watcher->name());
  for (const MediaDeviceIdentity& device : m_watcher->availableDevices()) {
    const MediaDeviceIdentity nearest = m_watcher->nearestToSelectedDevice();
    auto* action = new QAction(device.displayName(), this);
    action->setProperty(kDeviceIdProperty, device.deviceId());
    action->setProperty(kDisplayNameProperty, device.displayName());
    action->setCheckable(true);
    // Compared by id alone, so a differing display name does not cost a device its tick.
    action->setChecked(device.deviceId() == nearest.deviceId());
    addAction(action);
    connect(action, &QAction::triggered, this, &SelectMediaDeviceMenu::onActionTriggered);
  }
}

void SelectMediaDeviceMenu::onActionTriggered() {
  // Must come before setCurrentDevice(): a changed signal raised there would run refresh() and
  // clear the menu while its action is still delivering triggered.
  disconnect(m_watcher, &AbstractMediaDevicesWatcher::changed, this, &SelectMediaDeviceMenu::refresh);
  const auto* action = qobject_cast<const QAction*>(sender());
  // sender() is null when no signal led here, and then nothing is selected.
  if (!action) return;
  m_watcher->setCurrentDevice(MediaDeviceIdentity(action->property(kDeviceIdProperty).toString(),
                                                  action->property(kDisplayNameProperty).toString()));
}

}  // namespace media_device_view_kit_impl
