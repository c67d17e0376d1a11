#pragma once
// The one form in which a user's profile is shown and edited: title, names, nickname, date of
// birth, job, phone number, e-mail address, social network profile and postal address. It knows
// no user and talks to nobody: the host fills it with loadFrom(), reads it back with saveTo(),
// learns of edits from changed() and makes it read-only where a profile may only be viewed.
#include <QList>
#include <QWidget>

class MDateEdit;
class MLabel;
class MTextField;
class UiControlChangeWatcher;
class UserProperties;

class UserProfileFieldsForm : public QWidget {
  Q_OBJECT

 public:
  explicit UserProfileFieldsForm(QWidget* parent = nullptr);
  ~UserProfileFieldsForm() override;

  void loadFrom(const UserProperties& properties);
  // Writes every field into the record; its permissions and flags stay as they are.
  void saveTo(UserProperties* properties) const;
  void setReadOnly(bool readOnly);

  // The thirteen editors in form order (the date edit sixth); for hosts that lay out focus.
  QList<QWidget*> editors() const;
  MDateEdit* dateOfBirthEdit() const { return m_dateOfBirth; }
  MLabel* dateOfBirthLabel() const { return m_dateOfBirthLabel; }

 signals:
  void changed();

 private:
  MTextField* createLineField(const QString& caption);
  MTextField* createTextField(const QString& caption);
  void connectControls();
  void relayout();

  MTextField* m_title;
  MTextField* m_firstName;
  MTextField* m_lastName;
  MTextField* m_middleName;
  MTextField* m_nickname;
  MLabel* m_dateOfBirthLabel;
  MDateEdit* m_dateOfBirth;
  MTextField* m_jobTitle;
  MTextField* m_jobDepartment;
  MTextField* m_jobDescription;
  MTextField* m_phoneNumber;
  MTextField* m_emailAddress;
  MTextField* m_socialProfileUrl;
  MTextField* m_postalAddress;
  UiControlChangeWatcher* m_changeWatcher = nullptr;
};
