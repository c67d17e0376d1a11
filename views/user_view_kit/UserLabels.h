#pragma once
// Labels that show one field of one user and follow its updates in the local data: the display
// name, the login name, the job title, the e-mail address and the phone numbers. The last two are
// clickable and hand the address or the first number to the desktop's mail or telephony handler.
// The text is plain, elided to the width. GUI thread only.
#include "widgets/mlabel/MLabel.h"

class Engine;
class EngineEvent;
class User;
class ViewContext;

// The shared shape: the text comes from the user's record at construction and at each update of
// that user; a user missing from the local data is logged and leaves the text as it is.
class UserLabel : public MLabel {
  Q_OBJECT

 public:
  qint64 userId() const { return m_userId; }

  void onEngineEvent(const EngineEvent& event);
  void updateText();

 protected:
  UserLabel(qint64 userId, ViewContext* viewContext, QWidget* parent);
  virtual QString textOf(const User& user) const = 0;

 private:
  qint64 m_userId;
  Engine* m_engine;
};

class UserDisplayNameLabel : public UserLabel {
  Q_OBJECT

 public:
  UserDisplayNameLabel(qint64 userId, ViewContext* viewContext, QWidget* parent);

 protected:
  QString textOf(const User& user) const override;
};

class UserNameLabel : public UserLabel {
  Q_OBJECT

 public:
  UserNameLabel(qint64 userId, ViewContext* viewContext, QWidget* parent);

 protected:
  QString textOf(const User& user) const override;
};

class UserJobTitleLabel : public UserLabel {
  Q_OBJECT

 public:
  UserJobTitleLabel(qint64 userId, ViewContext* viewContext, QWidget* parent);

 protected:
  QString textOf(const User& user) const override;
};

class UserEmailAddressLabel : public UserLabel {
  Q_OBJECT

 public:
  UserEmailAddressLabel(qint64 userId, ViewContext* viewContext, QWidget* parent);

  // Opens "mailto:" and the address; nothing for an empty one.
  void onClicked();

 protected:
  QString textOf(const User& user) const override;
};

class UserPhoneNumberLabel : public UserLabel {
  Q_OBJECT

 public:
  UserPhoneNumberLabel(qint64 userId, ViewContext* viewContext, QWidget* parent);

  // The first of the shown numbers as a "tel:" address: its digits (other scripts' decimal digits
  // kept as they are), after a "+" when the text starts with one; up to the first comma.
  static QString dialledNumber(const QString& text);
  // Opens "tel:" and the first number; nothing for an empty text.
  void onClicked();

 protected:
  QString textOf(const User& user) const override;
};
