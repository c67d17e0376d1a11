#pragma once
// The picker's device on one clickable line, and the menu of the present devices it opens.
#include <QWidget>

#include "widgets/mmenu/MMenu.h"

class MLabel;

namespace media_device_view_kit_impl {

class AbstractMediaDevicesWatcher;

class SelectedMediaDeviceBar : public QWidget {
 public:
  SelectedMediaDeviceBar(AbstractMediaDevicesWatcher* watcher, QWidget* parent);

  void refresh();
  void onClicked();

  MLabel* nameLabel() const { return m_nameLabel; }
  MLabel* arrowLabel() const { return m_arrowLabel; }

 private:
  AbstractMediaDevicesWatcher* m_watcher;
  MLabel* m_nameLabel;
  MLabel* m_arrowLabel;
};

class SelectMediaDeviceMenu : public MMenu {
 public:
  SelectMediaDeviceMenu(AbstractMediaDevicesWatcher* watcher, QWidget* parent);

  void refresh();
  void onActionTriggered();

 private:
  AbstractMediaDevicesWatcher* m_watcher;
};

}  // namespace media_device_view_kit_impl
