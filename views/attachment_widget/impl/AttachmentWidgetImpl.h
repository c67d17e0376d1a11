/*
 * Declares the widgets that make up the view of one attachment: an outer widget with a pointer to
 * its current view, and separate views for the standard, video and audio cases. The standard and
 * video views both hold the same kind of thumbnail, while the audio view holds a media player.
 * Views are built from an attachment id and a context pointer, not from a copy of the attachment.
 * The thumbnail ties its height to its width, and a layout item of its own carries that to the
 * layout.
 */
#pragma once
#include <QPointer>
#include <QWidgetItem>

#include "views/attachment_widget/AttachmentWidget.h"
#include "views/attachment_widget/impl/utils/AttachmentStateEx.h"
#include "views/media_player/MediaPlayer.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/rounded_box_graphics_effect/RoundedBoxGraphicsEffect.h"

class QMovie;

namespace attachment_widget_impl {

class AttachmentStateWatcher;

class AttachmentWidgetImpl : public AttachmentWidget {
 public:
  AttachmentWidgetImpl(qint64 attachmentId, ViewContext* ctx, QWidget* parent);

  qint64 attachmentId() const override { return m_attachmentId; }
  // Null at first, so a caller has to be ready for a widget without a view.
  QWidget* currentView() const { return m_currentView; }

 private:
  void onAttachmentStateChanged();
  void hideForMissing();
  template <typename View>
  View* showView();

  qint64 m_attachmentId;
  ViewContext* m_ctx;
  QWidget* m_currentView = nullptr;
  bool m_hiddenForMissing = false;
};

class AttachmentThumbnailWidget : public QWidget {
  Q_OBJECT

 public:
  AttachmentThumbnailWidget(qint64 attachmentId, ViewContext* ctx, QWidget* parent);
  ~AttachmentThumbnailWidget() override;

  void setStretchToFitEnabled(bool enabled);
  void setCenterWidget(QWidget* widget);
  QImage thumbnailImage() const;
  QMovie* movie() const { return m_movie; }

  QSize sizeHint() const override;
  // A zero minimum lets a layout make the picture as small as it must; the preferred size comes
  // from sizeHint() and heightForWidth().
  QSize minimumSizeHint() const override { return {0, 0}; }
  // With true here the height follows the width the layout grants, so a change of width can change
  // the height too.
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 signals:
  void clicked();
  void thumbnailChanged();

 public slots:
  void onAttachmentThumbnailChanged(qint64 attachmentId);
  // The parameter type is written with its namespace because moc records the name as spelled, and
  // lookups by signature string compare that text.
  void onAttachmentStateChanged(attachment_widget_impl::AttachmentStateEx state);
  void tryMakeMovie();
  void onClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  qint64 m_attachmentId;
  ViewContext* m_ctx;
  bool m_stretchToFit = true;
  QWidget* m_centerWidget = nullptr;
  // Null while there is no movie, so a user of movie() has to test it.
  QMovie* m_movie = nullptr;
  // The file whose facts the movie waits for; empty when it waits for none.
  QString m_awaitedPicture;
};

class AttachmentThumbnailLayoutItem : public QWidgetItem {
 public:
  explicit AttachmentThumbnailLayoutItem(AttachmentThumbnailWidget* widget) : QWidgetItem(widget) {}

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  // Only forwards, so the placement rules of QWidgetItem, alignment included, stay in force.
  void setGeometry(const QRect& rect) override { QWidgetItem::setGeometry(rect); }
  bool isEmpty() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  // QLayoutItem would answer with heightForWidth() here, which would make the preferred height the
  // least height as well. With 0 the layout may press the thumbnail flatter than its proportions
  // ask for.
  int minimumHeightForWidth(int) const override { return 0; }
};

// Has no Q_OBJECT, so it can declare no signals of its own and qobject_cast cannot aim at it; the
// same holds for the view classes below.
class AttachmentStandardPanelWidget : public QWidget {
 public:
  AttachmentStandardPanelWidget(qint64 attachmentId, ViewContext* ctx, QWidget* parent);
};

class AttachmentStandardViewWidget : public QWidget {
 public:
  AttachmentStandardViewWidget(qint64 attachmentId, ViewContext* ctx, QWidget* parent);

  void setThumbnailEnabled(bool enabled);
  AttachmentThumbnailWidget* thumbnail() const { return m_thumbnail; }
  AttachmentStandardPanelWidget* panel() const { return m_panel; }

 private:
  void adjustControls();
  void onThumbnailClicked();

  qint64 m_attachmentId;
  ViewContext* m_ctx;
  // Neither this pointer nor m_panel has a default value, so the constructor has to set both
  // before the getters are used.
  AttachmentThumbnailWidget* m_thumbnail;
  AttachmentStandardPanelWidget* m_panel;
  bool m_thumbnailEnabled = false;
};

class AttachmentVideoViewWidget : public QWidget {
 public:
  AttachmentVideoViewWidget(qint64 attachmentId, ViewContext* ctx, QWidget* parent);

  AttachmentThumbnailWidget* thumbnail() const { return m_thumbnail; }

 private:
  AttachmentThumbnailWidget* m_thumbnail;
};

class AttachmentAudioViewWidget : public QWidget {
 public:
  AttachmentAudioViewWidget(qint64 attachmentId, ViewContext* ctx, QWidget* parent);

  MediaPlayer* player() const { return m_player; }
  QSize sizeHint() const override;
  // Equal to the preferred size, so a layout does not squeeze the player below it, in contrast to
  // the thumbnail with its minimum of zero.
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  qint64 m_attachmentId;
  ViewContext* m_ctx;
  MediaPlayer* m_player = nullptr;
};

// What the audio view answers to its media player. The base gets nullptr, and the audio view is
// kept as a plain pointer that this object does not own.
class AttachmentAudioViewMediaPlayerNeedsImpl : public MediaPlayerNeeds {
 public:
  AttachmentAudioViewMediaPlayerNeedsImpl(qint64 attachmentId, ViewContext* ctx, QWidget* audioView)
      : MediaPlayerNeeds(nullptr), m_attachmentId(attachmentId), m_ctx(ctx), m_audioView(audioView) {}

  QWidget* createMediaPlayerControls(MediaPlayer* player) override;
  bool autoplay() override { return false; }

 private:
  qint64 m_attachmentId;
  ViewContext* m_ctx;
  QWidget* m_audioView;
};

class AttachmentAudioViewMediaPlayerControlsWidget : public QWidget {
 public:
  AttachmentAudioViewMediaPlayerControlsWidget(qint64 attachmentId, ViewContext* ctx, MediaPlayer* player,
                                               QWidget* parent);
};

class CustomButtonStyle : public MButtonStyleLightLarge {
 public:
  static CustomButtonStyle* global();

  QColor textColor(const MButton* button) const override;
  QColor bgColor(const MButton* button) const override;
  // Empty braces give QMargins of zero on four sides, so the style adds no space around the
  // content.
  QMargins paddingInDip() const override { return {}; }
};

class RoundedBoxEffect : public RoundedBoxGraphicsEffect {
 public:
  explicit RoundedBoxEffect(QWidget* widget) : RoundedBoxGraphicsEffect(widget) {}

  double borderRadiusInDip() const override { return 6; }
  QColor backgroundColor() const override;
};

}  // namespace attachment_widget_impl
