#pragma once
// The bases of the task board's filters: a tool-bar button that follows the profile's task board
// section and opens the filter's pop-up, a list of check boxes (the options) that stores the
// user's choice, and the pop-up content with a search row and "Select All" above the options.
#include <QList>
#include <QVariant>
#include <QWidget>

#include "widgets/mbutton/MButton.h"
#include "widgets/mscroll_area/MScrollArea.h"

class MCheckBox;
class MLabel;
class MLineEdit;
class ProfileUpdatedEvent;
class QFrame;
class RefreshTimer;
class ViewContext;

namespace task_board_view_impl {

class FilterButtonBase : public MButton {
 public:
  FilterButtonBase(ViewContext* viewContext, QWidget* parent);

  ViewContext* viewContext() const { return m_viewContext; }

  virtual void adjust();
  virtual QWidget* createFilterWidget();
  virtual void onClicked();

 private:
  void onProfileUpdated(const ProfileUpdatedEvent& event);

  ViewContext* m_viewContext;
};

class FilterOptionsWidget : public QWidget {
  Q_OBJECT
 public:
  FilterOptionsWidget(ViewContext* viewContext, QWidget* parent);

  ViewContext* viewContext() const { return m_viewContext; }

  virtual QString title() const;
  virtual QList<MCheckBox*> allOptions() const;
  virtual void filterOptions(const QString& text);
  virtual QSize unfilteredSizeHint() const;
  virtual int unfilteredHeightForWidth(int width) const;
  virtual void layoutOptions();
  virtual void onOptionsChanged();
  virtual void save() = 0;

  MCheckBox* addFilterOption(const QString& text, const QVariant& id, bool checked);
  void setSingleColumnLayout(bool singleColumn);
  bool isSingleColumnLayout() const { return m_isSingleColumnLayout; }
  MCheckBox* findOption(const QVariant& id) const;
  QList<QVariant> checkedOptionsIds() const;
  bool isAllOptionsChecked(bool shownOnly) const;
  void setAllOptionsChecked(bool checked, bool shownOnly);
  // For tests: the timer that merges option changes into one store.
  RefreshTimer* refreshTimer() const { return m_refreshTimer; }

 signals:
  void optionsChanged();

 private:
  ViewContext* m_viewContext;
  RefreshTimer* m_refreshTimer;
  QList<MCheckBox*> m_options;
  bool m_isSingleColumnLayout = false;
};

class FilterWidgetOptionsScrollArea : public MScrollArea {
 public:
  using MScrollArea::MScrollArea;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;
  bool hasHeightForWidth() const override;
};

class FilterWidget : public QWidget {
 public:
  FilterWidget(FilterOptionsWidget* options, QWidget* parent);

  void setTextSearchEnabled(bool enabled);
  void updateWindowTitle();
  void updateSelectAllCheckBox();

  MLabel* searchLabel() const { return m_searchLabel; }
  MLineEdit* searchField() const { return m_searchField; }
  MCheckBox* selectAllCheckBox() const { return m_selectAllCheckBox; }
  FilterOptionsWidget* optionsWidget() const { return m_options; }

 private:
  void onOptionsChanged();
  void onSelectAllToggled(bool checked);
  void onSearchTextChanged(const QString& text);

  MLabel* m_searchLabel;
  MLineEdit* m_searchField;
  MCheckBox* m_selectAllCheckBox;
  QFrame* m_separator;
  FilterWidgetOptionsScrollArea* m_scrollArea;
  FilterOptionsWidget* m_options;
};

}  // namespace task_board_view_impl
