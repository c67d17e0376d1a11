#pragma once
// The "Notifications" page of a profile's options window: the new text message and nudge
// sections and the corner and show time of the pop-ups, each under its own accordion. Every edit
// is saved at once.
#include "options_widget/OptionsPage.h"
#include "widgets/mgroup_box/MGroupBox.h"

class MAccordion;
class MCheckBox;
class MLabel;
class MSpinBox;

namespace notification_player_impl {

class NewTextMessageOptionsSectionWidget;
class NotificationsConfig;
class NudgeNotificationOptionsSectionWidget;

class NotificationShowDurationBox : public MGroupBox {
  Q_OBJECT

 public:
  static constexpr int MinDurationInSeconds = 1;
  static constexpr int MaxDurationInSeconds = 1000000;

  explicit NotificationShowDurationBox(QWidget* parent);

  // A stored duration outside 1 to 1000000 shows bounded.
  void loadFrom(const NotificationsConfig& config);
  // The duration is written also while the endless box is checked.
  void saveTo(NotificationsConfig* config) const;

  MCheckBox* endlessCheckBox() const { return m_endlessCheckBox; }
  MLabel* leadInLabel() const { return m_leadInLabel; }
  MSpinBox* secondsSpinBox() const { return m_secondsSpinBox; }
  MLabel* unitLabel() const { return m_unitLabel; }

 signals:
  void changed();

 public slots:
  void adjustControls();

 private:
  MCheckBox* m_endlessCheckBox;
  MLabel* m_leadInLabel;
  MSpinBox* m_secondsSpinBox;
  MLabel* m_unitLabel;
};

class DesktopNotificationOptionsSectionWidget : public QWidget {
  Q_OBJECT

 public:
  explicit DesktopNotificationOptionsSectionWidget(QWidget* parent);

  void loadFrom(const Profile* profile);
  // A corner other than 0, 1 or 2 shows as bottom right.
  void loadFromConfig(const NotificationsConfig& config);
  void saveTo(Profile* profile);

  // Top left, top right, bottom left, bottom right: Qt::Corner order.
  MCheckBox* cornerCheckBox(int corner) const { return m_cornerCheckBoxes[corner]; }
  NotificationShowDurationBox* showDurationBox() const { return m_showDurationBox; }

 signals:
  void changed();

 private:
  MCheckBox* m_cornerCheckBoxes[4];
  NotificationShowDurationBox* m_showDurationBox;
};

class NotificationsOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit NotificationsOptionsPage(OptionsWidget* optionsWidget);

  void load() override;
  void save() override;
  void reset() override;

  NewTextMessageOptionsSectionWidget* newTextMessageSection() const { return m_newTextMessageSection; }
  NudgeNotificationOptionsSectionWidget* nudgeSection() const { return m_nudgeSection; }
  DesktopNotificationOptionsSectionWidget* desktopNotificationSection() const { return m_desktopNotificationSection; }
  // In section order.
  QList<MAccordion*> accordions() const;

 private:
  NewTextMessageOptionsSectionWidget* m_newTextMessageSection;
  NudgeNotificationOptionsSectionWidget* m_nudgeSection;
  DesktopNotificationOptionsSectionWidget* m_desktopNotificationSection;
};

}  // namespace notification_player_impl
