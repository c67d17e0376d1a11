#pragma once
// The search bar's line edit: a clear button at its trailing end, a busy spinner beside it while
// rooms are searched, and "current/count" of the hits drawn just left of them. The clear button
// stays while a search runs: a search of thousands of rooms may run a while, and clearing ends it.
#include <QString>

#include "widgets/mtext_field/MLineEdit.h"

class MButton;
class ProgressSpinner;
class QWidgetAction;

namespace search_view_kit_impl {

class SearchTextLineEdit : public MLineEdit {
 public:
  explicit SearchTextLineEdit(QWidget* parent);
  ~SearchTextLineEdit() override;

  void setProcessingAnimationVisible(bool visible);
  // index is 0-based (-1 for none).
  void setCurrentMatchInfo(int index, int count);
  const QString& currentMatchInfo() const { return m_currentMatchInfo; }
  MButton* clearButton() const { return m_clearButton; }
  // Null while no search runs.
  ProgressSpinner* processingSpinner() const;
  // The trailing widget nearest the text: the spinner while a search runs, else the clear button.
  QWidget* trailingWidget() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateMargins();
  void onClearButtonClicked();

  MButton* m_clearButton = nullptr;
  QWidgetAction* m_spinnerAction = nullptr;
  QString m_currentMatchInfo;
};

}  // namespace search_view_kit_impl
