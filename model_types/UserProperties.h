#pragma once
// The profile of a user account: names, job, contact lists, the personal global permissions and
// two flags. Stored and sent as one blob keyed by UserPropertyKey 1 to 16.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include "model_types/GlobalPermissions.h"

class UserProperties {
 public:
  UserProperties() = default;

  const QString& title() const { return m_title; }
  void setTitle(const QString& title) { m_title = title; }
  const QString& firstName() const { return m_firstName; }
  void setFirstName(const QString& firstName) { m_firstName = firstName; }
  const QString& middleName() const { return m_middleName; }
  void setMiddleName(const QString& middleName) { m_middleName = middleName; }
  const QString& lastName() const { return m_lastName; }
  void setLastName(const QString& lastName) { m_lastName = lastName; }
  const QString& nickname() const { return m_nickname; }
  void setNickname(const QString& nickname) { m_nickname = nickname; }
  // A null date when the user gave none.
  const QDate& dateOfBirth() const { return m_dateOfBirth; }
  void setDateOfBirth(const QDate& dateOfBirth) { m_dateOfBirth = dateOfBirth; }
  const QString& jobTitle() const { return m_jobTitle; }
  void setJobTitle(const QString& jobTitle) { m_jobTitle = jobTitle; }
  const QString& jobDepartment() const { return m_jobDepartment; }
  void setJobDepartment(const QString& jobDepartment) { m_jobDepartment = jobDepartment; }
  const QString& jobDescription() const { return m_jobDescription; }
  void setJobDescription(const QString& jobDescription) { m_jobDescription = jobDescription; }
  const QList<QString>& phoneNumbers() const { return m_phoneNumbers; }
  void setPhoneNumbers(const QList<QString>& phoneNumbers) { m_phoneNumbers = phoneNumbers; }
  const QList<QString>& emailAddresses() const { return m_emailAddresses; }
  void setEmailAddresses(const QList<QString>& emailAddresses) { m_emailAddresses = emailAddresses; }
  const QList<QString>& socialProfileUrls() const { return m_socialProfileUrls; }
  void setSocialProfileUrls(const QList<QString>& urls) { m_socialProfileUrls = urls; }
  const QList<QString>& postalAddresses() const { return m_postalAddresses; }
  void setPostalAddresses(const QList<QString>& postalAddresses) { m_postalAddresses = postalAddresses; }
  const GlobalPermissions& personalGlobalPermissions() const { return m_personalGlobalPermissions; }
  void setPersonalGlobalPermissions(const GlobalPermissions& permissions) { m_personalGlobalPermissions = permissions; }
  bool isUserForcedToChangeItsPassword() const { return m_isUserForcedToChangeItsPassword; }
  void setIsUserForcedToChangeItsPassword(bool isForced) { m_isUserForcedToChangeItsPassword = isForced; }
  bool isUserFromDirectoryServer() const { return m_isUserFromDirectoryServer; }
  void setIsUserFromDirectoryServer(bool isFromDirectory) { m_isUserFromDirectoryServer = isFromDirectory; }

  // The first e-mail address, or a null text without one.
  QString emailAddress() const;
  // The addresses become exactly this one, also when it is empty.
  void setEmailAddress(const QString& emailAddress);

  QByteArray toByteArray() const;
  // Silent: bytes that are no blob give the default profile; a missing or mistyped field its default.
  static UserProperties fromByteArray(const QByteArray& bytes);

  // Blanks at the ends removed and inner white space reduced to one blank; null when nothing is left.
  static QString simplified(const QString& text);
  // Every text simplified, empty ones dropped, repeats dropped keeping the first; order kept.
  static QList<QString> simplified(const QList<QString>& texts);

  QString toString() const;

  bool operator==(const UserProperties& other) const;
  bool operator!=(const UserProperties& other) const { return !(*this == other); }

 private:
  QString m_title;
  QString m_firstName;
  QString m_middleName;
  QString m_lastName;
  QString m_nickname;
  QDate m_dateOfBirth;
  QString m_jobTitle;
  QString m_jobDepartment;
  QString m_jobDescription;
  QList<QString> m_phoneNumbers;
  QList<QString> m_emailAddresses;
  QList<QString> m_socialProfileUrls;
  QList<QString> m_postalAddresses;
  GlobalPermissions m_personalGlobalPermissions;
  bool m_isUserForcedToChangeItsPassword = false;
  bool m_isUserFromDirectoryServer = false;
};
