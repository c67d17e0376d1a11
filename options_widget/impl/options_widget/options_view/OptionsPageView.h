#pragma once
// The right-hand side of the options window: the stacked pages and, below them, Ok, Cancel,
// Revert and Apply. It only reports the buttons; the window decides what they do.
#include <QList>
#include <QWidget>

class MButton;
class OptionsPage;

namespace options_widget_impl {

class OptionsPageStackedWidget;

class OptionsPageView : public QWidget {
  Q_OBJECT

 public:
  explicit OptionsPageView(QWidget* parent);
  ~OptionsPageView() override;

  void addOptionsPage(OptionsPage* page);
  void setCurrentOptionsPage(const QString& name);
  OptionsPage* currentOptionsPage() const;
  QList<OptionsPage*> optionsPages() const;
  QList<OptionsPage*> optionsPagesWithUnsavedChanges() const;
  void adjustOptionsPagesControls();

  void setButtonsVisible(bool visible);
  // Ok and Cancel stay enabled.
  void setApplyAndRevertButtonsEnabled(bool enabled);

  OptionsPageStackedWidget* stack() const { return m_stack; }
  MButton* okButton() const { return m_okButton; }
  MButton* cancelButton() const { return m_cancelButton; }
  MButton* revertButton() const { return m_revertButton; }
  MButton* applyButton() const { return m_applyButton; }

  // The pages' size; the button row does not count.
  QSize sizeHint() const override;

 signals:
  void okButtonClicked();
  void cancelButtonClicked();
  void revertButtonClicked();
  void applyButtonClicked();

 private:
  OptionsPageStackedWidget* m_stack;
  MButton* m_okButton;
  MButton* m_cancelButton;
  MButton* m_revertButton;
  MButton* m_applyButton;
};

}  // namespace options_widget_impl
