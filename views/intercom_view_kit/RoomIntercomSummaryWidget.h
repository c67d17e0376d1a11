#pragma once
// The strip of four icons in a room entry that shows who uses the room's intercom: how many
// listen, talk, watch video and stream video, tinted where my own user is among them.
#include <QWidget>

class Model;

namespace intercom_view_kit_impl {
class RoomIntercomSummaryIndicator;
}

class RoomIntercomSummaryWidget : public QWidget {
 public:
  RoomIntercomSummaryWidget(qint64 roomId, Model* model, QWidget* parent);

  intercom_view_kit_impl::RoomIntercomSummaryIndicator* indicator() const { return m_indicator; }
  // The room entries: 16 (the default) in the normal entry, 14 with vertical centring in the
  // compact one.
  void setIndicatorSizeInDip(int size);
  void setVerticalCentringEnabled(bool enabled);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  intercom_view_kit_impl::RoomIntercomSummaryIndicator* m_indicator;
};
