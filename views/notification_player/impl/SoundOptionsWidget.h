#pragma once
// The volume and the optional own sound file of one kind of notification event, with a button to
// hear the sound as the controls stand. Sits in an options page.
#include <QWidget>

#include <functional>

#include "views/notification_player/impl/NotificationsConfig.h"

class MButton;
class MCheckBox;
class MLabel;
class Profile;
class QLabel;
class QLineEdit;
class QSlider;

namespace notification_player_impl {

class SoundOptionsWidget : public QWidget {
  Q_OBJECT

 public:
  SoundOptionsWidget(const EventType& eventType, QWidget* parent);

  void loadFrom(const Profile* profile);
  // Shows the type's entry of the section (how loadFrom and the page's reset fill the controls).
  void loadFromConfig(const NotificationsConfig& config);
  void saveTo(Profile* profile);
  // The controls as a record; the path trimmed.
  SoundOptionsConfig toConfig() const;

  const EventType& eventType() const { return m_eventType; }
  MLabel* volumeLabel() const { return m_volumeLabel; }
  MButton* testButton() const { return m_testButton; }
  QSlider* volumeSlider() const { return m_volumeSlider; }
  MCheckBox* customSoundCheckBox() const { return m_customSoundCheckBox; }
  MButton* browseButton() const { return m_browseButton; }
  QLineEdit* pathField() const { return m_pathField; }
  QLabel* hintLabel() const { return m_hintLabel; }

  // What a click on the browse button shows: the file dialog, or a stand-in of the tests (an empty
  // function brings the dialog back).
  using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& startDir,
                                            const QString& filter)>;
  static void setFileChooser(FileChooser chooser);

 signals:
  void changed();

 public slots:
  void onTestButtonClicked();
  void onBrowseButtonClicked();
  void onChanged();
  void adjustControls();

 private:
  // The trimmed path when the custom file is on and exists, else the built-in sound.
  QString chosenSoundFile() const;

  EventType m_eventType;
  MLabel* m_volumeLabel;
  MButton* m_testButton;
  QSlider* m_volumeSlider;
  MCheckBox* m_customSoundCheckBox;
  MButton* m_browseButton;
  QLineEdit* m_pathField;
  QLabel* m_hintLabel;
};

}  // namespace notification_player_impl
