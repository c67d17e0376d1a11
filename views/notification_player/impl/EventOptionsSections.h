/*
 * Declares the widgets through which the notification switches of a NotificationsConfig are
 * edited. A section can be filled from a profile or directly from a config and writes its state
 * back to a profile. Inside it, a group box for one presence status converts between its check
 * boxes and a single event record with loadFromConfig and toConfig. The changed signals carry no
 * value, so a listener has to read the new state through toConfig or the accessors.
 */
#pragma once
// The two event sections of the notifications page: the sound options of the event type and one
// box per online presence status of my user with the event's switches for that status.
#include <QList>

#include "views/notification_player/impl/NotificationsConfig.h"
#include "widgets/mgroup_box/MGroupBox.h"

class MCheckBox;
class Profile;

namespace notification_player_impl {

class SoundOptionsWidget;

class NewMessageNotificationGroupBox : public MGroupBox {
  Q_OBJECT

 public:
  NewMessageNotificationGroupBox(const PresenceStatus& presenceStatus, QWidget* parent);

  // The record's status is not looked at.
  void loadFromConfig(const NewTextMessageEventConfig& config);
  NewTextMessageEventConfig toConfig() const;

  MCheckBox* playSoundCheckBox() const { return m_playSoundCheckBox; }
  MCheckBox* showNotificationCheckBox() const { return m_showNotificationCheckBox; }

 signals:
  void changed();

 public slots:
  void onChanged();

 private:
  void connectControls();

  // NotificationsConfig files a record under the status the record itself carries, so what
  // toConfig returns has to bear the status of this box; otherwise the switches would be stored
  // for a different status.
  PresenceStatus m_presenceStatus;
  MCheckBox* m_playSoundCheckBox;
  MCheckBox* m_showNotificationCheckBox;
};

class NudgeNotificationGroupBox : public MGroupBox {
  Q_OBJECT

 public:
  NudgeNotificationGroupBox(const PresenceStatus& presenceStatus, QWidget* parent);

  void loadFromConfig(const NudgeEventConfig& config);
  NudgeEventConfig toConfig() const;

  MCheckBox* playSoundCheckBox() const { return m_playSoundCheckBox; }
  MCheckBox* showNotificationCheckBox() const { return m_showNotificationCheckBox; }
  MCheckBox* shakeWindowCheckBox() const { return m_shakeWindowCheckBox; }

 signals:
  void changed();

 private:
  PresenceStatus m_presenceStatus;
  MCheckBox* m_playSoundCheckBox;
  MCheckBox* m_showNotificationCheckBox;
  // NewTextMessageEventConfig has no such switch; NotificationPlayerImpl::onNudgeEvent reads it
  // when it shows the room of the nudge.
  MCheckBox* m_shakeWindowCheckBox;
};

class NewTextMessageOptionsSectionWidget : public QWidget {
  Q_OBJECT

 public:
  explicit NewTextMessageOptionsSectionWidget(QWidget* parent);

  void loadFrom(const Profile* profile);
  void loadFromConfig(const NotificationsConfig& config);
  void saveTo(Profile* profile);

  NewMessageNotificationGroupBox* findBoxByPresenceStatus(const PresenceStatus& status) const;
  QList<NewMessageNotificationGroupBox*> allBoxes() const;
  SoundOptionsWidget* soundOptionsWidget() const { return m_soundOptionsWidget; }

 signals:
  void changed();

 private:
  SoundOptionsWidget* m_soundOptionsWidget;
};

class NudgeNotificationOptionsSectionWidget : public QWidget {
  Q_OBJECT

 public:
  explicit NudgeNotificationOptionsSectionWidget(QWidget* parent);

  void loadFrom(const Profile* profile);
  void loadFromConfig(const NotificationsConfig& config);
  void saveTo(Profile* profile);

  NudgeNotificationGroupBox* findBoxByPresenceStatus(const PresenceStatus& status) const;
  QList<NudgeNotificationGroupBox*> allBoxes() const;
  SoundOptionsWidget* soundOptionsWidget() const { return m_soundOptionsWidget; }

 signals:
  void changed();

 private:
  SoundOptionsWidget* m_soundOptionsWidget;
};

}  // namespace notification_player_impl
