#pragma once
// One file attached to a text message, inside its bubble: a thumbnail or a panel with its state,
// a video thumbnail with a play button, or an inline audio player once the sound is downloaded.
#include <QWidget>

class ViewContext;

class AttachmentWidget : public QWidget {
 public:
  static AttachmentWidget* createImpl(qint64 attachmentId, ViewContext* ctx, QWidget* parent);

  virtual qint64 attachmentId() const = 0;

 protected:
  explicit AttachmentWidget(QWidget* parent) : QWidget(parent) {}
};
