#pragma once
// The Apply/Revert bar under a server options window. It holds no state: the window enables it
// after an edit and disables it once the server's options are shown again.
#include <QWidget>

class MButton;

namespace admin_actions_impl {

class OptionsButtonBar : public QWidget {
  Q_OBJECT

 public:
  explicit OptionsButtonBar(QWidget* parent);

  MButton* applyButton() const { return m_applyButton; }
  MButton* revertButton() const { return m_revertButton; }

 signals:
  void applyRequired();
  void revertRequired();

 private:
  MButton* m_applyButton;
  MButton* m_revertButton;
};

}  // namespace admin_actions_impl
