#pragma once
// The form of the server's TLS certificate: the self-signed certificate or a trusted CA's
// certificate with its private key and the key's password. A private key that came from the
// server stays hidden behind a mask until the administrator asks to see it; it is sent back
// unchanged unless another key is pasted over it.
#include <QString>
#include <QWidget>

class MCheckBox;
class MCheckBoxesGroup;
class MButton;
class QLineEdit;
class QTextEdit;
class ServerSslOptions;

namespace admin_actions_impl {

class ServerSslOptionsPage : public QWidget {
  Q_OBJECT

 public:
  explicit ServerSslOptionsPage(QWidget* parent);

  void loadFrom(const ServerSslOptions& options);
  // Keeps the record's choice of certificate; the key password goes out only when "Change
  // Private Key Password" is checked, and that check box gives the flag.
  void saveTo(ServerSslOptions* options, bool* changePrivateKeyPassword);

  QTextEdit* certificateEditor() const { return m_certificateEditor; }
  QTextEdit* privateKeyEditor() const { return m_privateKeyEditor; }
  MButton* showPrivateKeyButton() const { return m_showPrivateKeyButton; }
  MCheckBox* changePasswordCheckBox() const { return m_changePasswordCheckBox; }
  QLineEdit* passwordField() const { return m_passwordField; }
  // True while the editor masks the key that came from the server.
  bool isPrivateKeyHidden() const { return !m_hiddenPrivateKey.isEmpty(); }

 signals:
  void changed();

 public slots:
  void clearPasswords();

 private:
  void createControls();
  void connectControls();
  void layoutControls();
  void hidePrivateKey(const QString& key);
  void showPrivateKey();
  void onPrivateKeyEdited();

  QTextEdit* m_certificateEditor = nullptr;
  QTextEdit* m_privateKeyEditor = nullptr;
  MButton* m_showPrivateKeyButton = nullptr;
  MCheckBox* m_changePasswordCheckBox = nullptr;
  QLineEdit* m_passwordField = nullptr;
  QString m_hiddenPrivateKey;
};

class ServerSslOptionsForm : public QWidget {
  Q_OBJECT

 public:
  explicit ServerSslOptionsForm(QWidget* parent);

  void loadFrom(const ServerSslOptions& options);
  void saveTo(ServerSslOptions* options, bool* changePrivateKeyPassword) const;

  MCheckBox* selfSignedOption() const { return m_selfSignedOption; }
  MCheckBox* trustedCaOption() const { return m_trustedCaOption; }
  ServerSslOptionsPage* page() const { return m_page; }

 signals:
  void changed();

 public slots:
  void clearPasswords();
  void onCheckBoxGroupCheckBoxToggled();

 private:
  void createControls();
  void connectControls();
  void layoutControls();

  MCheckBox* m_selfSignedOption = nullptr;
  MCheckBox* m_trustedCaOption = nullptr;
  MCheckBoxesGroup* m_group = nullptr;
  ServerSslOptionsPage* m_page = nullptr;
};

}  // namespace admin_actions_impl
