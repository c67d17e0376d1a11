#pragma once
// The small widgets that show where one attachment stands, each following the attachment's shared
// state watcher: the state control (progress circle, download, open or error button) in a large
// form over a thumbnail and a small form beside the file name, the transfer line, the state line
// and the clickable file name. GUI thread only.
#include <QPointer>
#include <QWidget>

#include "core/misc/DataProcessingSpeedMeter.h"
#include "views/attachment_widget/impl/utils/AttachmentStateEx.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/progress_indicators/ProgressCircle.h"

class SvgIcon;
class EngineEvent;
class ModelEvent;
class ViewContext;

namespace attachment_widget_impl {

class AttachmentStateWatcher;

// Object names of the state widget's buttons; the button styles read them.
inline constexpr const char* kDownloadAttachmentButtonName = "download_attachment_btn";
inline constexpr const char* kOpenDownloadedAttachmentButtonName = "open_downloaded_attachment_btn";
inline constexpr const char* kFailedButtonName = "failed_btn";

class AttachmentStateWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int ThumbnailModeSizeInDip = 48;
  static constexpr int StandardModeSizeInDip = 32;
  static constexpr int MeterRetryMillis = 1000;

  AttachmentStateWidget(qint64 attachmentId, ViewContext* ctx, bool thumbnailMode, QWidget* parent);

  bool isThumbnailMode() const { return m_thumbnailMode; }
  // Null when the state shows nothing.
  QWidget* currentControl() const { return m_currentControl; }

 private slots:
  void onAttachmentStateChanged(attachment_widget_impl::AttachmentStateEx state);
  void onPaletteChanged();
  void recreateIndicator();
  void downloadOrOpenAttachment();

 private:
  QWidget* createButton(const SvgIcon& icon, const char* objectName, bool clickable);
  QWidget* createIndicator(DataProcessingSpeedMeter* meter);
  void setCurrentControl(QWidget* control);

  qint64 m_attachmentId;
  ViewContext* m_ctx;
  bool m_thumbnailMode;
  QWidget* m_currentControl = nullptr;
  AttachmentStateWatcher* m_watcher;
};

// The progress of a running transfer, read from its speed meter; a "?" while there is none.
class AttachmentDataTransferProgressIndicator : public ProgressCircle {
  Q_OBJECT

 public:
  AttachmentDataTransferProgressIndicator(DataProcessingSpeedMeter* meter, QWidget* parent);

  DataProcessingSpeedMeter* speedMeter() const { return m_speedMeter; }

 protected:
  void drawProgress(QPainter* painter, const QRectF& rect) const override;

 private:
  void updateProgress();

  QPointer<DataProcessingSpeedMeter> m_speedMeter;
};

// Speed, bytes done and total, and time left of the running upload or download.
class AttachmentDataTransferInfoLabel : public MLabel {
  Q_OBJECT

 public:
  AttachmentDataTransferInfoLabel(qint64 attachmentId, ViewContext* ctx, QWidget* parent);

 private slots:
  void onAttachmentStateChanged(attachment_widget_impl::AttachmentStateEx state);
  void updateUploadText();
  void updateDownloadText();

 private:
  qint64 m_attachmentId;
  ViewContext* m_ctx;
  AttachmentStateWatcher* m_watcher;
};

// The state's text, or the file size when there is nothing to tell; for a downloaded picture that
// cannot be shown, also why (the full sentence in the tool tip as well).
class AttachmentInfoLabel : public MLabel {
  Q_OBJECT

 public:
  AttachmentInfoLabel(qint64 attachmentId, ViewContext* ctx, QWidget* parent);

 private:
  void updateText();
  QString pictureProblemText();

  qint64 m_attachmentId;
  ViewContext* m_ctx;
  AttachmentStateWatcher* m_watcher;
  // The file whose facts the text waits for; empty when it waits for none.
  QString m_awaitedPicture;
};

// The file name, with the hits of the room's message search in it; a click downloads or opens.
class AttachmentNameLabel : public MLabel {
  Q_OBJECT

 public:
  AttachmentNameLabel(qint64 attachmentId, ViewContext* ctx, QWidget* parent);

 public slots:
  void updateText();
  void updateTextSelection();

 private slots:
  void onEngineEvent(const EngineEvent& event);
  void onModelEvent(const ModelEvent& event);
  void onClicked();
  void updateClickable();

 private:
  qint64 m_attachmentId;
  ViewContext* m_ctx;
  AttachmentStateWatcher* m_watcher;
};

// The round buttons over a thumbnail: light glyph on a dark translucent disc.
class ThumbnailModeButtonStyle : public MButtonStyleLight {
  Q_OBJECT

 public:
  using MButtonStyleLight::MButtonStyleLight;

  QColor iconColor(const MButton* button) const override;
  QColor bgColor(const MButton* button) const override;
  QSize iconSizeInDip() const override;
  QMargins paddingInDip() const override;
  double borderRadiusInDip() const override;
};

// The round buttons beside the file name: white glyph on the palette's grey.
class StandardModeButtonStyle : public MButtonStyleLight {
  Q_OBJECT

 public:
  using MButtonStyleLight::MButtonStyleLight;

  QColor iconColor(const MButton* button) const override;
  QColor bgColor(const MButton* button) const override;
  QSize iconSizeInDip() const override;
  QMargins paddingInDip() const override;
  double borderRadiusInDip() const override;
};

}  // namespace attachment_widget_impl
