#pragma once
// A level meter while the user speaks into this room's intercom: shown while the user streams
// audio to the room and its voice arrives with a level above zero; repainted on every update of
// the voice statistics.
#include <QWidget>

class ViewContext;

class UserTalkingIndicatorWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int SegmentCount = 10;
  static constexpr double Opacity = 0.3;

  UserTalkingIndicatorWidget(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qint64 m_userId;
  qint64 m_roomId;
  ViewContext* m_viewContext;
};
