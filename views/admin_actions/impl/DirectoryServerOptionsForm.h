#pragma once
// The form of the directory server options: the enabling check box over two tabs, the connection
// page (address, service account, user search, synchronisation) and the mapping of directory
// attributes to the fields of a user's profile.
#include <QList>
#include <QWidget>

class DirectoryFieldMapping;
class DirectoryServerOptions;
class MCheckBox;
class MSpinBox;
class MTextField;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;
class UserPropertyKey;

namespace admin_actions_impl {

class DirectoryServerOptionsPage : public QWidget {
  Q_OBJECT

 public:
  explicit DirectoryServerOptionsPage(QWidget* parent);

  void loadFrom(const DirectoryServerOptions& options);
  // Keeps the enabling flag and the mapping of the record; the password goes out only when
  // "Change service account password" is checked, and that check box gives the flag.
  void saveTo(DirectoryServerOptions* options, bool* changeAdminPassword);
  void clearPasswords();

  MTextField* hostField() const { return m_hostField; }
  MTextField* portField() const { return m_portField; }
  MCheckBox* sslCheckBox() const { return m_sslCheckBox; }
  QLineEdit* adminDnField() const { return m_adminDnField; }
  QLineEdit* passwordField() const { return m_passwordField; }
  MCheckBox* changePasswordCheckBox() const { return m_changePasswordCheckBox; }
  QLineEdit* baseDnField() const { return m_baseDnField; }
  QLineEdit* attrNameField() const { return m_attrNameField; }
  MCheckBox* syncCheckBox() const { return m_syncCheckBox; }
  MSpinBox* intervalSpinBox() const { return m_intervalSpinBox; }

 signals:
  void changed();

 private:
  void createControls();
  void connectControls();
  void layoutControls();
  QVBoxLayout* createLayout(const QString& label, const QString& info, QLineEdit* field);

  MTextField* m_hostField = nullptr;
  MTextField* m_portField = nullptr;
  MCheckBox* m_sslCheckBox = nullptr;
  QLineEdit* m_adminDnField = nullptr;
  QLineEdit* m_passwordField = nullptr;
  MCheckBox* m_changePasswordCheckBox = nullptr;
  QLineEdit* m_baseDnField = nullptr;
  QLineEdit* m_attrNameField = nullptr;
  MCheckBox* m_syncCheckBox = nullptr;
  MSpinBox* m_intervalSpinBox = nullptr;
};

class DirectoryFieldMappingPage : public QWidget {
  Q_OBJECT

 public:
  explicit DirectoryFieldMappingPage(QWidget* parent);

  void loadFrom(const DirectoryFieldMapping& mapping);
  // Every key, also those with an empty attribute name.
  DirectoryFieldMapping toDirectoryFieldMapping() const;
  static UserPropertyKey userPropertyKeyFrom(QLineEdit* field);

  const QList<QLineEdit*>& fields() const { return m_fields; }

 signals:
  void changed();

 private:
  void createControls();
  void connectControls();
  void layoutControls();

  QList<QLineEdit*> m_fields;
};

class DirectoryServerOptionsForm : public QWidget {
  Q_OBJECT

 public:
  explicit DirectoryServerOptionsForm(QWidget* parent);

  void loadFrom(const DirectoryServerOptions& options);
  void saveTo(DirectoryServerOptions* options, bool* changeAdminPassword) const;
  void clearPasswords();

  MCheckBox* enabledCheckBox() const { return m_enabledCheckBox; }
  QTabWidget* tabWidget() const { return m_tabWidget; }
  DirectoryServerOptionsPage* connectionPage() const { return m_connectionPage; }
  DirectoryFieldMappingPage* mappingPage() const { return m_mappingPage; }

 signals:
  void changed();

 public slots:
  void onDirectoryServerEnabledCheckBoxToggled(bool checked);

 private:
  void createControls();
  void connectControls();
  void layoutControls();

  MCheckBox* m_enabledCheckBox = nullptr;
  QTabWidget* m_tabWidget = nullptr;
  DirectoryServerOptionsPage* m_connectionPage = nullptr;
  DirectoryFieldMappingPage* m_mappingPage = nullptr;
};

}  // namespace admin_actions_impl
