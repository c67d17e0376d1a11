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

  // As high as its words need at the width it has: they wrap to more lines there than at the width
  // they would like, and the row must not cut them off.
  QSize sizeHint() const override;

 protected:
  LoginBanner(const QString& text, const QString& loginButtonText, ViewContext* viewContext);
  // Another button, before the login button.
  void addButton(QWidget* button);

  // Asked at every paint, so that it follows a change of the palette.
  virtual QColor tint() const = 0;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  MLabel* m_label;
  MButton* m_loginButton;
};

}  // namespace main_widget_impl
