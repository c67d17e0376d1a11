#pragma once
// The about box of a profile: version, builds, protocol and the machine and display it is on,
// composed once when it opens.
#include <QWidget>

class QLabel;
class ViewContext;

namespace core_actions_impl {

class AboutDialog : public QWidget {
 public:
  AboutDialog(ViewContext* context, QWidget* parent);

  // In a tool widget over the context's host; one per profile.
  static void popup(ViewContext* context);

  QString composeHtml() const;
  QString composeSystemInfoHtml() const;
  QLabel* label() const { return m_label; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ViewContext* m_context;
  QLabel* m_label;
};

}  // namespace core_actions_impl
