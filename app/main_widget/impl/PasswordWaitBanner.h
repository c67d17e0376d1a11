#pragma once
// Tells the user, above the profile's views, that the automatic login waits for the saved password
// from the system's keyring (which may wait for the user to unlock it), and offers the login
// dialog instead. Goes away by itself once the configuration has the passwords.
#include <QWidget>

class MButton;
class MLabel;
class ViewContext;

namespace main_widget_impl {

class PasswordWaitBanner : public QWidget {
 public:
  explicit PasswordWaitBanner(ViewContext* viewContext);

  MLabel* label() const { return m_label; }
  MButton* loginButton() const { return m_loginButton; }

  static const QString& waitingText();
  static const QString& logInByHandText();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MLabel* m_label;
  MButton* m_loginButton;
};

}  // namespace main_widget_impl
