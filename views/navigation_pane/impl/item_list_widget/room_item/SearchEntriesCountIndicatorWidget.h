#pragma once
// The number of message-search hits in a room as a tag in the search colour; hidden without hits.
#include "view_util/AbstractIndicatorWidget.h"

class Model;
class ModelEvent;

namespace navigation_pane_impl {

class SearchEntriesCountIndicatorWidget : public AbstractIndicatorWidget {
 public:
  SearchEntriesCountIndicatorWidget(qint64 roomId, Model* model, QWidget* parent);

  void onModelEvent(const ModelEvent& event);
  void updateFromSearchEngine();

 protected:
  QImage drawImage() override;

 private:
  qint64 searchResultsCount() const;

  qint64 m_roomId;
  Model* m_model;
};

}  // namespace navigation_pane_impl
