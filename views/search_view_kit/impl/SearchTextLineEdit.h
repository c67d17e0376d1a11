#pragma once
// The search bar's line edit: a busy spinner while rooms are searched, else a clear button, at its
// trailing end, and "current/count" of the hits drawn just left of it.
#include <QString>

#include "widgets/mtext_field/MLineEdit.h"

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
  QWidget* trailingWidget() const;
  void setTrailingWidget(QWidget* widget);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateMargins();
  void onClearButtonClicked();

  QWidgetAction* m_trailingAction = nullptr;
  QString m_currentMatchInfo;
};

}  // namespace search_view_kit_impl
