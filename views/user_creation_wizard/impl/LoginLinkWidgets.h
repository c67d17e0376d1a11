#pragma once
// What a new user needs to log in, as the administrator sees it: the login criteria as text and a
// login link that starts the client and logs the new user in, optionally opening one of the chats
// just made with its intercom switched on.
//
// The password stays masked on screen (a button reveals it); copying and testing use the real text.
#include <QString>
#include <QWidget>

#include "core/prime/FlatSet.h"
#include "network/UserLoginSettings.h"
#include "url_commands/IntercomSettings.h"

class MButton;
class MCheckBox;
class QLabel;
class QTextBrowser;
class ViewContext;

namespace user_creation_wizard_impl {

class RoomTypeToOpen {
 public:
  enum Value : qint8 { DoNothing = 0, Private = 1, Public = 2 };

  RoomTypeToOpen(Value value) : m_value(value) {}
  Value value() const { return m_value; }
  QString name() const;
  QString displayName() const;
  static RoomTypeToOpen fromInt(int value);
  static const FlatSet<RoomTypeToOpen>& all();

  bool operator==(const RoomTypeToOpen& other) const { return m_value == other.m_value; }
  bool operator!=(const RoomTypeToOpen& other) const { return m_value != other.m_value; }
  bool operator<(const RoomTypeToOpen& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};

class LoginInfoViewer : public QWidget {
 public:
  LoginInfoViewer(ViewContext* viewContext, QWidget* parent);

  void setLabelText(const QString& text);
  // The real text (copied and tested) and the one shown while the secret is hidden.
  void setLoginInfoText(const QString& text, const QString& maskedText);
  void adjustTextBrowserHeight();
  const QString& loginInfoText() const { return m_text; }
  bool isSecretShown() const { return m_isSecretShown; }
  void setSecretShown(bool shown);

  QLabel* label() const { return m_label; }
  MButton* testButton() const { return m_testButton; }
  MButton* copyButton() const { return m_copyButton; }
  MButton* showSecretButton() const { return m_showSecretButton; }
  QTextBrowser* textBrowser() const { return m_textBrowser; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refreshText();

  QLabel* m_label;
  MButton* m_testButton;
  MButton* m_copyButton;
  MButton* m_showSecretButton;
  QTextBrowser* m_textBrowser;
  QString m_text;
  QString m_maskedText;
  bool m_isSecretShown = false;
};

class IntercomSettingsWidget : public QWidget {
  Q_OBJECT

 public:
  explicit IntercomSettingsWidget(QWidget* parent);
  IntercomSettings intercomSettings() const;
  QList<MCheckBox*> checkBoxes() const { return {m_listen, m_talk, m_watch, m_stream}; }

 signals:
  void changed();

 private slots:
  void onToggled();

 private:
  MCheckBox* m_listen;
  MCheckBox* m_talk;
  MCheckBox* m_watch;
  MCheckBox* m_stream;
};

class AfterLoginBehaviorWidget : public QWidget {
  Q_OBJECT

 public:
  AfterLoginBehaviorWidget(ViewContext* viewContext, QWidget* parent);

  void setRoomsToChooseFrom(long long privateRoomId, long long publicRoomId);
  long long roomIdToOpen() const;
  IntercomSettings intercomSettings() const;
  RoomTypeToOpen roomTypeToOpen() const { return m_roomTypeToOpen; }
  MButton* roomTypeButton() const { return m_roomTypeButton; }
  IntercomSettingsWidget* intercomWidget() const { return m_intercomWidget; }

 signals:
  void changed();

 public slots:
  void onRoomTypeToOpenButtonClicked();

 private slots:
  void onMenuActionTriggered();

 private:
  void adjustVisibility();

  long long m_privateRoomId = -1;
  long long m_publicRoomId = -1;
  ViewContext* m_viewContext;
  RoomTypeToOpen m_roomTypeToOpen = RoomTypeToOpen::DoNothing;
  MButton* m_roomTypeButton;
  IntercomSettingsWidget* m_intercomWidget;
};

class LoginLinkTweaker : public QWidget {
 public:
  LoginLinkTweaker(ViewContext* viewContext, QWidget* parent);

  void setLoginUrlData(const UserLoginSettings& loginSettings, long long privateRoomId, long long publicRoomId);
  void setLabelText(const QString& text);

  LoginInfoViewer* linkViewer() const { return m_linkViewer; }
  MCheckBox* installerCheckBox() const { return m_installerCheckBox; }
  AfterLoginBehaviorWidget* afterLoginWidget() const { return m_afterLoginWidget; }

 private:
  void adjustControls();

  UserLoginSettings m_loginSettings;
  LoginInfoViewer* m_linkViewer;
  MCheckBox* m_installerCheckBox;
  AfterLoginBehaviorWidget* m_afterLoginWidget;
};

}  // namespace user_creation_wizard_impl
