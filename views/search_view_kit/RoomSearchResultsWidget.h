#pragma once
// The small bar over a room's history while the message search has hits in that room: the room's
// current hit among its hits and buttons to step through them without leaving the room. Hidden
// while the room has no hits.
#include <QWidget>

class MButton;
class MLabel;
class ModelEvent;
class ViewContext;

class RoomSearchResultsWidget : public QWidget {
 public:
  RoomSearchResultsWidget(ViewContext* viewContext, qint64 roomId, QWidget* parent);

  MLabel* positionLabel() const { return m_positionLabel; }
  MButton* prevSearchResultButton() const { return m_prevButton; }
  MButton* nextSearchResultButton() const { return m_nextButton; }

  void requestCurrentSearchResultShow() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateFromModel();
  void onPrevSearchResultButtonClicked();
  void onNextSearchResultButtonClicked();
  void onModelEvent(const ModelEvent& event);

  ViewContext* m_viewContext;
  qint64 m_roomId;
  MLabel* m_positionLabel = nullptr;
  MButton* m_prevButton = nullptr;
  MButton* m_nextButton = nullptr;
  MLabel* m_captionLabel = nullptr;
};
