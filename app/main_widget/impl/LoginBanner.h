#pragma once
// A row above the profile's views that says why the profile is not logged in as it would be, in
// words that wrap, beside a button that opens the login dialog, over a tint that says how it stands.
#include <QWidget>

class MButton;
class MLabel;
class ViewContext;

namespace main_widget_impl {

class LoginBanner : public QWidget {
 public:
  MLabel* label() const { return m_label; }
  MButton* loginButton() const { return m_loginButton; }

 protected:
  LoginBanner(const QString& text, const QString& loginButtonText, ViewContext* viewContext);

  // Asked at every paint, so that it follows a change of the palette.
  virtual QColor tint() const = 0;
  void paintEvent(QPaintEvent* event) override;

 private:
  MLabel* m_label;
  MButton* m_loginButton;
};

}  // namespace main_widget_impl
