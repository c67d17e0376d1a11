#pragma once
// A room's picture: the placeholder of its display name, drawn again when the room changes or the
// widget's size or padding does. A change only notes what the picture follows from then; the
// drawing waits for the next paint (or picture()), so that the sizes a new widget passes through
// before it is shown draw nothing (a picture drawn again is the placeholders' kept one).
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

class EngineEvent;
class ViewContext;

class PublicRoomPictureWidget : public QWidget {
  Q_OBJECT

 public:
  PublicRoomPictureWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent = nullptr);

  int paddingInDip() const { return m_paddingInDip; }
  void setPaddingInDip(int paddingInDip);
  const QImage& picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Everything a picture follows from, taken when the change comes.
  struct PictureSource {
    QString roomDisplayName;
    QSize pixelSize;
    double ratio = 1;
  };

  void onEngineEvent(const EngineEvent& engineEvent);
  void makePicture();
  void drawPendingPicture() const;

  qint64 m_roomId;
  ViewContext* m_viewContext;
  int m_paddingInDip = 0;
  mutable QImage m_picture;
  // What the picture is to show from the next paint on; none when m_picture shows it.
  mutable std::optional<PictureSource> m_pendingSource;
};
