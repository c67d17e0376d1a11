#pragma once
// A room's picture: the placeholder of its display name, drawn again when the room changes or the
// widget's size or padding does.
#include <QImage>
#include <QWidget>

class EngineEvent;
class ViewContext;

class PublicRoomPictureWidget : public QWidget {
  Q_OBJECT

 public:
  PublicRoomPictureWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent = nullptr);

  int paddingInDip() const { return m_paddingInDip; }
  void setPaddingInDip(int paddingInDip);
  const QImage& picture() const { return m_picture; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void onEngineEvent(const EngineEvent& engineEvent);
  void makePicture();

  qint64 m_roomId;
  ViewContext* m_viewContext;
  QImage m_picture;
  int m_paddingInDip = 0;
};
