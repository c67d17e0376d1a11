#pragma once
// The form of the server's TLS certificate: the self-signed certificate or a trusted CA's
// certificate with its private key and the key's password. A loaded record shows its key in the
// key editor and its key password, masked, in the password field.
#include <QString>
#include <QWidget>

class MCheckBox;
class MCheckBoxesGroup;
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
  MCheckBox* changePasswordCheckBox() const { return m_changePasswordCheckBox; }
  QLineEdit* passwordField() const { return m_passwordField; }

 signals:
  void changed();

 public slots:
  void clearPasswords();

 private:
  void createControls();
  void connectControls();
  void layoutControls();

  QTextEdit* m_certificateEditor = nullptr;
  QTextEdit* m_privateKeyEditor = nullptr;
  MCheckBox* m_changePasswordCheckBox = nullptr;
  QLineEdit* m_passwordField = nullptr;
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
