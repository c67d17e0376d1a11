#pragma once
#include "views/search_view_kit/SearchWidget.h"

class GreenTimer;
class MButton;

namespace search_view_kit_impl {

class SearchHelper;
class SearchOptionsWidget;
class SearchTextLineEdit;

class SearchWidgetImpl : public SearchWidget {
 public:
  // Typing waits this long after the last key before a phrase of three or more characters is
  // searched.
  static constexpr int kTypingDelayMillis = 1500;

  SearchWidgetImpl(ViewContext* viewContext, QWidget* parent);
  ~SearchWidgetImpl() override;

  SearchHelper* searchHelper() const { return m_searchHelper; }
  SearchTextLineEdit* lineEdit() const { return m_lineEdit; }
  MButton* prevButton() const { return m_prevButton; }
  MButton* nextButton() const { return m_nextButton; }
  SearchOptionsWidget* optionsWidget() const { return m_optionsWidget; }
  GreenTimer* timer() const { return m_timer; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void loadConfig();
  void saveConfig();
  void requestSearch();
  void onSearchTextChanged(const QString& text);
  void onSearchResultsChanged();
  void updateProcessingAnimation();

  ViewContext* m_viewContext;
  SearchHelper* m_searchHelper = nullptr;
  SearchTextLineEdit* m_lineEdit = nullptr;
  MButton* m_prevButton = nullptr;
  MButton* m_nextButton = nullptr;
  SearchOptionsWidget* m_optionsWidget = nullptr;
  GreenTimer* m_timer = nullptr;
};

}  // namespace search_view_kit_impl
