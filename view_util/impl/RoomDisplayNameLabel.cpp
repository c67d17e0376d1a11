#include "view_util/RoomDisplayNameLabel.h"

#include <QTimer>

#include "look/Typography.h"
#include "model/Model.h"
#include "model/RoomDisplayNameWatcher.h"

RoomDisplayNameLabel::RoomDisplayNameLabel(qint64 roomId, Model* model, QWidget* parent)
    : MLabel(parent), m_roomId(roomId), m_model(model) {
  setTextElidingEnabled(true);
  connect(RoomDisplayNameWatcher::instance(roomId, model), &RoomDisplayNameWatcher::changed, this,
          [this] { updateText(); });
  // By the next turn a subclass is fully made and its own updateText() is called.
  QTimer::singleShot(0, this, [this] { updateText(); });
  QFont font = Typography::global()->bodyFont(this);
  font.setWeight(QFont::Medium);
  setFont(font);
}

void RoomDisplayNameLabel::updateText() { setText(m_model->roomDisplayName(m_roomId)); }
