#pragma once
// The content of a profile's options window: the owner adds group titles and pages in display
// order, may select a page by name, and shows the widget in a tool widget. Pages are loaded on
// the first turn of the event loop after construction. Closing the window while pages hold
// unsaved changes asks Save or Don't Save first; dismissing that question keeps the window open.
#include <QPointer>
#include <QWidget>

class OptionsPage;
class Profile;

namespace options_widget_impl {
class OptionsWidgetImpl;
}

class OptionsWidget : public QWidget {
  Q_OBJECT

 public:
  OptionsWidget(Profile* profile, QWidget* parent);
  ~OptionsWidget() override;

  // The window takes the page over.
  void addOptionsPage(OptionsPage* page);
  void addTitleText(const QString& text);
  // Without asking about unsaved changes; a name no page has deselects every tab and leaves the
  // page shown as it is.
  void setCurrentOptionsPage(const QString& name);
  // Null once the profile has been deleted.
  Profile* profile() const;
  // Pages with the default policy are saved at once.
  bool isAutoApplyEnabledByDefault() const { return true; }

  // Null once it has been deleted (the window then goes as well).
  options_widget_impl::OptionsWidgetImpl* impl() const;

  QSize minimumSizeHint() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<options_widget_impl::OptionsWidgetImpl> m_impl;
};
