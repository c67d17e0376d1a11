#pragma once
// Whether anybody else takes in my audio or camera at all: another user receives audio (camera)
// from a room that I talk (stream my camera) to. One per model, made on first request.
// Recomputed on every change of a user's intercom summary, mine included.
#include <QObject>

class Model;
class ModelEvent;

class IntercomRoutesWatcher : public QObject {
  Q_OBJECT

 public:
  static IntercomRoutesWatcher* instance(Model* model);

  bool hasAudioRoute() const { return m_hasAudioRoute; }
  bool hasVideoRoute() const { return m_hasVideoRoute; }

 signals:
  void changed();

 private slots:
  void onModelEvent(const ModelEvent& event);

 private:
  explicit IntercomRoutesWatcher(Model* model);

  Model* m_model;
  bool m_hasAudioRoute = false;
  bool m_hasVideoRoute = false;
};
