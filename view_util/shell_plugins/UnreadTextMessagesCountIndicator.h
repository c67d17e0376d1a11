#pragma once
#include <QImage>
#include <QObject>

class Model;

// The unread count over all rooms of a model, drawn as a tag image. The message views register its
// factory in ShellPlugins; without one, createImpl gives null and nothing shows the count.
class UnreadTextMessagesCountIndicator : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  static UnreadTextMessagesCountIndicator* createImpl(Model* model, QObject* parent);

  virtual void setStrokeSize(int size) = 0;
  virtual void setShadowSize(int size) = 0;
  // Null while there is nothing to show.
  virtual QImage image() const = 0;

 signals:
  void changed();
};
