#pragma once
// The "My Presence Status" page of a profile: when the user counts as away, and the live presence
// camera shots. Every change is stored at once.
#include "options_widget/OptionsPage.h"
#include "widgets/mgroup_box/MGroupBox.h"

class MCheckBox;
class MLabel;
class MSpinBox;
class MyPresenceStatusConfig;
class Profile;
class QSlider;

namespace options_dialog_impl {

// The "Live Presence" group: periodic camera shots as the user's picture, their interval and
// resolution. Below the width its one-row arrangement prefers, the interval's caption takes a row
// of its own.
class LivePresenceSettingsWidget : public MGroupBox {
  Q_OBJECT

 public:
  LivePresenceSettingsWidget(Profile* profile, QWidget* parent);
  ~LivePresenceSettingsWidget() override;

  // Announces nothing.
  void loadFrom(const MyPresenceStatusConfig& config);
  // Writes the three keys of the group only.
  void saveTo(MyPresenceStatusConfig* config) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  MCheckBox* cameraShotsCheckBox() const { return m_cameraShotsCheckBox; }
  MLabel* intervalLabel() const { return m_intervalLabel; }
  MSpinBox* intervalSpinBox() const { return m_intervalSpinBox; }
  MLabel* resolutionLabel() const { return m_resolutionLabel; }
  QSlider* resolutionSlider() const { return m_resolutionSlider; }
  MSpinBox* resolutionSpinBox() const { return m_resolutionSpinBox; }
  // True while the interval's caption stands on a row of its own.
  bool isNarrowLayout() const { return m_isNarrowLayout; }

 signals:
  void changed();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private slots:
  void onUsePeriodicCameraShotsForMyUserPictureCheckBoxToggled(bool on);
  void onCameraShotResolutionChanged(int value);

 private:
  void createControls();
  void connectControls();
  void layoutWidgets();
  void layoutNarrow();
  void layoutWide();
  void layoutArrangement(bool narrow);
  void updateSizeHints();
  void setCameraControlsEnabled(bool enabled);

  Profile* m_profile;
  MCheckBox* m_cameraShotsCheckBox = nullptr;
  MLabel* m_intervalLabel = nullptr;
  MSpinBox* m_intervalSpinBox = nullptr;
  MLabel* m_secondsLabel = nullptr;
  MLabel* m_resolutionLabel = nullptr;
  QSlider* m_resolutionSlider = nullptr;
  MSpinBox* m_resolutionSpinBox = nullptr;
  QSize m_sizeHint = QSize(-1, -1);
  QSize m_minimumSizeHint = QSize(-1, -1);
  bool m_isNarrowLayout = false;
};

class MyPresenceStatusOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit MyPresenceStatusOptionsPage(OptionsWidget* optionsWidget);
  ~MyPresenceStatusOptionsPage() override;

  void adjustControls() override;
  void load() override;
  void save() override;

  MCheckBox* idleCheckBox() const { return m_idleCheckBox; }
  MSpinBox* idleMinutesSpinBox() const { return m_idleMinutesSpinBox; }
  MCheckBox* screensaverCheckBox() const { return m_screensaverCheckBox; }
  MCheckBox* lockedCheckBox() const { return m_lockedCheckBox; }
  LivePresenceSettingsWidget* livePresenceWidget() const { return m_livePresenceWidget; }

 private:
  void createControls();
  void layoutControls();
  void connectControls();

  LivePresenceSettingsWidget* m_livePresenceWidget;
  MCheckBox* m_idleCheckBox = nullptr;
  MSpinBox* m_idleMinutesSpinBox = nullptr;
  MCheckBox* m_screensaverCheckBox = nullptr;
  MCheckBox* m_lockedCheckBox = nullptr;
};

}  // namespace options_dialog_impl
