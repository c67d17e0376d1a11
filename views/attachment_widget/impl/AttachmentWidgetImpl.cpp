/*
 * Shows one attachment inside a message and swaps the view as the attachment's state changes. The
 * outer widget picks a view by media type, upload and download, and replaces it only when another
 * type of view is needed. The thumbnail widget keeps no image of its own: painting and size hints
 * ask the cache, so a change there needs only a new layout and a repaint. For an animation, a
 * QMovie takes over the painting once the downloaded file is complete and its facts are known.
 */
#include "views/attachment_widget/impl/AttachmentWidgetImpl.h"

#include <QDebug>
#include <QFileInfo>
#include <QMovie>
#include <QPainter>
#include <QVBoxLayout>

#include "core/safe_picture/SafePicture.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/EntityType.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "view_util/EntityAccents.h"
#include "view_util/ViewContext.h"
#include "views/attachment_thumbnail_cache/AttachmentThumbnailCache.h"
#include "views/attachment_widget/impl/common_widgets/AttachmentStateWidgets.h"
#include "views/attachment_widget/impl/utils/AttachmentStateWatcher.h"
#include "views/attachment_widget/impl/utils/PictureFileFacts.h"
#include "views/attachment_widget/impl/utils/Utils.h"
#include "views/media_player/MediaPlayerControlsWidget.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mstacked_layout/MStackedLayout.h"

// Callers get the abstract type only, and the parent owns the new widget.
AttachmentWidget* AttachmentWidget::createImpl(qint64 attachmentId, ViewContext* ctx, QWidget* parent) {
  return new attachment_widget_impl::AttachmentWidgetImpl(attachmentId, ctx, parent);
}

namespace attachment_widget_impl {

namespace {

// Gives a null Attachment for an unknown id, which callers must test. It is looked up afresh each
// time, so no caller works from an old copy.
Attachment attachmentWidgetLookUp(qint64 attachmentId, ViewContext* ctx) {
  return ctx->model()->engine()->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
}

void attachmentWidgetLogMissing(qint64 attachmentId) {
  qCritical().noquote().nospace() << "Attachment not found by attachmentId=" << attachmentId << ".";
}

}  // namespace

// --- AttachmentWidgetImpl

AttachmentWidgetImpl::AttachmentWidgetImpl(qint64 attachmentId, ViewContext* ctx, QWidget* parent)
    : AttachmentWidget(parent), m_attachmentId(attachmentId), m_ctx(ctx) {
  setObjectName("attachment_widget_impl::AttachmentWidgetImpl");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Returning here leaves out the state watcher, so nothing in this class shows the widget again;
  // one whose attachment goes missing later can come back, because it is already connected.
  if (attachmentWidgetLookUp(attachmentId, ctx).isNull()) {
    hideForMissing();
    return;
  }
  // Obtained before the first view is made, so that the view's parts, which ask along their own
  // parent chain, can share it.
  AttachmentStateWatcher* watcher = AttachmentStateWatcher::findInParentChainOrCreate(this, attachmentId, ctx);
  connect(watcher, &AttachmentStateWatcher::stateChanged, this, [this] { onAttachmentStateChanged(); },
          Qt::DirectConnection);
  // The signal reports changes only, so the first view has to be chosen by hand.
  onAttachmentStateChanged();
  EntityAccents::instance(ctx)->registerAccentedWidget(EntityType(EntityType::Attachment), attachmentId, this);
}

void AttachmentWidgetImpl::hideForMissing() {
  m_hiddenForMissing = true;
  hide();
  attachmentWidgetLogMissing(m_attachmentId);
}

// Makes the wanted view, or keeps the current one if it already has that type. Keeping it matters:
// a state change that calls for the same view must not throw away a running animation or a playing
// audio player. On the first call m_currentView is null, the cast gives null, and a view is made.
template <typename View>
View* AttachmentWidgetImpl::showView() {
  if (auto* current = dynamic_cast<View*>(m_currentView)) return current;
  auto* view = new View(m_attachmentId, m_ctx, this);
  if (m_currentView) {
    // The old view may take part in the very signal that led here, so it is hidden at once but
    // deleted only from the event loop, when its code has returned.
    m_currentView->hide();
    m_currentView->deleteLater();
  }
  m_currentView = view;
  layout()->addWidget(view);
  return view;
}

// Reads the attachment's data afresh and takes nothing from the signal, so the constructor can
// call it as well.
void AttachmentWidgetImpl::onAttachmentStateChanged() {
  const Attachment attachment = attachmentWidgetLookUp(m_attachmentId, m_ctx);
  if (attachment.isNull()) {
    hideForMissing();
    return;
  }
  // Only a widget that hid itself shows itself again: one being made is shown by its owner, whole,
  // once its view is in it (shown now, the view would be shown on a later turn and laid out twice),
  // and one its owner hid stays hidden.
  if (m_hiddenForMissing) {
    m_hiddenForMissing = false;
    show();
  }
  switch (Utils::mediaType(m_attachmentId, m_ctx)) {
    case AttachmentMediaType::Video:
      // Both conditions are needed: a video still being uploaded, or one without a thumbnail, has
      // no picture for the video view and gets the panel.
      if (Utils::isUploadedToServer(m_attachmentId, m_ctx) && attachment.properties().hasThumbnail())
        showView<AttachmentVideoViewWidget>();
      else
        showView<AttachmentStandardViewWidget>();
      break;
    case AttachmentMediaType::Audio:
      // The player is given the file's path when it is made, so the file must be there first. If
      // it has gone by the next state change, the panel comes back.
      if (Utils::isDownloadedAndExists(m_attachmentId, m_ctx))
        showView<AttachmentAudioViewWidget>();
      else
        showView<AttachmentStandardViewWidget>();
      break;
    default:
      // Pictures, animations and plain files all come here; the standard view falls back to its
      // panel by itself while there is no thumbnail.
      showView<AttachmentStandardViewWidget>()->setThumbnailEnabled(true);
      break;
  }
}

// --- AttachmentThumbnailWidget

AttachmentThumbnailWidget::AttachmentThumbnailWidget(qint64 attachmentId, ViewContext* ctx, QWidget* parent)
    : QWidget(parent), m_attachmentId(attachmentId), m_ctx(ctx) {
  setObjectName("attachment_widget_impl::AttachmentThumbnailWidget");
  new RoundedBoxEffect(this);
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  auto* clicks = new MouseClickWatcher(this);
  connect(clicks, &MouseClickWatcher::leftButtonClicked, this, &AttachmentThumbnailWidget::onClicked);
  AttachmentThumbnailCache* cache = AttachmentThumbnailCache::instance(ctx);
  connect(cache, &AttachmentThumbnailCache::changed, this, &AttachmentThumbnailWidget::onAttachmentThumbnailChanged);
  AttachmentStateWatcher* watcher = AttachmentStateWatcher::findInParentChainOrCreate(this, attachmentId, ctx);
  connect(watcher, &AttachmentStateWatcher::stateChanged, this, &AttachmentThumbnailWidget::onAttachmentStateChanged);
  // The facts cache reports every file it learns about, so only the widget waiting for this path
  // tries again.
  connect(PictureFileFactsCache::instance(ctx), &PictureFileFactsCache::learnt, this,
          [this](const QString& filePathName) {
            if (filePathName == m_awaitedPicture) tryMakeMovie();
          });
  // Takes in the present state, since a download that finished earlier sends no further signal;
  // this may already start an animation.
  onAttachmentStateChanged(watcher->state());
  // A cache that has no thumbnail yet starts fetching it; its changed signal brings it later.
  (void)thumbnailImage();
}

// Deletes the centre widget while this object is still whole, ahead of QWidget's own deletion of
// its children. A null pointer does no harm.
AttachmentThumbnailWidget::~AttachmentThumbnailWidget() { delete m_centerWidget; }

void AttachmentThumbnailWidget::setStretchToFitEnabled(bool enabled) {
  if (enabled == m_stretchToFit) return;
  m_stretchToFit = enabled;
  update();
}

// Takes ownership of the widget and deletes the one before it, so the current centre widget must
// not be passed in again. Null just removes it. The old layout has to go first, because a QWidget
// accepts no second layout while it has one.
void AttachmentThumbnailWidget::setCenterWidget(QWidget* widget) {
  delete layout();
  delete m_centerWidget;
  m_centerWidget = widget;
  if (!widget) return;
  auto* stacked = new MStackedLayout(this);
  stacked->setContentsMargins(0, 0, 0, 0);
  stacked->addWidget(widget, Qt::AlignCenter);
}

// The widget's resolution is part of the request, so after a move to a screen of another density
// the next call asks for a thumbnail made for that screen. Null means that there is none yet.
QImage AttachmentThumbnailWidget::thumbnailImage() const {
  return AttachmentThumbnailCache::instance(m_ctx)->attachmentThumbnail(m_attachmentId, DpiInfo(this));
}

void AttachmentThumbnailWidget::onClicked() {
  // A playing animation takes no clicks, which agrees with the arrow cursor that tryMakeMovie
  // sets.
  if (m_movie) return;
  emit clicked();
}

void AttachmentThumbnailWidget::onAttachmentThumbnailChanged(qint64 attachmentId) {
  // The cache signals for every attachment, so the others are filtered out before the work of a
  // new layout.
  if (attachmentId != m_attachmentId) return;
  tryMakeMovie();
  // Sent before the repaint, because the standard view answers by showing or hiding this widget.
  emit thumbnailChanged();
  updateGeometry();
  update();
}

// Shows the pointing hand only in the two states in which
// AttachmentStandardViewWidget::onThumbnailClicked acts. An animation keeps its arrow in both.
void AttachmentThumbnailWidget::onAttachmentStateChanged(AttachmentStateEx state) {
  if (state == DownloadedFromServerToClient) {
    if (!m_movie) setCursor(Qt::PointingHandCursor);
    tryMakeMovie();
  } else if (state == ReadyForDownloadFromServerToClient) {
    if (!m_movie) setCursor(Qt::PointingHandCursor);
  } else {
    setCursor(Qt::ArrowCursor);
  }
}

// Called again whenever something it depends on may have changed: the state, the thumbnail or the
// learnt facts. Each failed condition simply returns and leaves the still thumbnail, and once a
// movie exists further calls do nothing.
void AttachmentThumbnailWidget::tryMakeMovie() {
  if (m_movie || Utils::mediaType(m_attachmentId, m_ctx) != AttachmentMediaType::Movie) return;
  const AttachmentDownloadTask task =
      m_ctx->model()->engine()->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(m_attachmentId);
  if (task.isNull() || task.state() != AttachmentDownloadTaskState::Completed) return;
  const QFileInfo file(task.filePathName());
  const Attachment attachment = attachmentWidgetLookUp(m_attachmentId, m_ctx);
  // The sizes must match exactly: with 900 bytes on disk for an attachment of 1000, the still
  // thumbnail stays.
  if (!file.isFile() || attachment.isNull() || attachment.fileSize() != file.size()) return;
  // Learnt aside: a file named as an animation may hold anything, an SVG to be read whole too.
  const std::optional<PictureFileFacts> facts = PictureFileFactsCache::instance(m_ctx)->facts(task.filePathName());
  // No value means not learnt yet. The path is kept so that the learnt signal for this very file
  // calls the method again.
  if (!facts) {
    m_awaitedPicture = task.filePathName();
    return;
  }
  m_awaitedPicture.clear();
  const MoviePlan plan = facts->moviePlan;
  if (plan == MoviePlan::Still) return;
  const SafePicture picture = SafePicture::fromFile(task.filePathName());
  if (picture.isNull() || picture.isSvg()) return;
  std::unique_ptr<QIODevice> device = picture.memoryDevice();
  auto* movie = new QMovie(device.get(), picture.format(), this);
  // QMovie does not own its device. As a child of the movie it lives as long as the movie reads
  // from it, and goes with it in the delete below too.
  device.release()->setParent(movie);
  // QMovie gives a frame count of 0 when the format cannot tell it, so that case is treated like a
  // single picture.
  if (!movie->isValid() || movie->frameCount() <= 1) {
    delete movie;
    return;
  }
  m_movie = movie;
  setCursor(Qt::ArrowCursor);
  // CacheAll keeps the decoded frames, which costs memory but saves decoding them again on each
  // round; CacheNone does the opposite.
  m_movie->setCacheMode(plan == MoviePlan::PlayCached ? QMovie::CacheAll : QMovie::CacheNone);
  connect(m_movie, &QMovie::updated, this, [this] { update(); });
  // The movie finishes when the loop count in its file runs out; starting it again makes it play
  // without end.
  connect(m_movie, &QMovie::finished, m_movie, &QMovie::start);
  // A hidden widget does not start the movie, so no frames are decoded unseen; showEvent sets it
  // going.
  if (!isHidden()) m_movie->start();
}

void AttachmentThumbnailWidget::showEvent(QShowEvent* event) {
  if (m_movie) m_movie->setPaused(false);
  QWidget::showEvent(event);
}

// Also reached when a parent is hidden. The paused movie decodes nothing and later goes on from
// the same frame.
void AttachmentThumbnailWidget::hideEvent(QHideEvent* event) {
  if (m_movie) m_movie->setPaused(true);
  QWidget::hideEvent(event);
}

void AttachmentThumbnailWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::transparent);
  // Until a movie exists, each paint asks the cache, so a thumbnail that arrives later appears
  // without being handed over.
  const QImage image = m_movie ? m_movie->currentImage() : thumbnailImage();
  if (image.isNull()) return;
  QRect target = rect();
  if (!m_stretchToFit) {
    // Only the image's proportions count here, not its pixel density. An image of 400 by 200 in a
    // widget of 200 by 200 is drawn 200 by 100, starting at y = 50.
    const QSize scaled = image.size().scaled(size(), Qt::KeepAspectRatio);
    target = QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
}

// Turns device pixels into logical ones: 300 by 150 pixels at a ratio of 1.5 give 200 by 100. The
// hint comes from the thumbnail even while a movie plays, so the layout does not jump when one
// starts.
QSize AttachmentThumbnailWidget::sizeHint() const {
  const QImage image = thumbnailImage();
  if (image.isNull()) return {0, 0};
  const double ratio = image.devicePixelRatio();
  return QSize(qRound(image.width() / ratio), qRound(image.height() / ratio));
}

int AttachmentThumbnailWidget::heightForWidth(int width) const {
  const QImage image = thumbnailImage();
  if (image.isNull() || image.width() <= 0) return 0;
  // The width is capped at the hint, so the picture is never enlarged. For 400 by 200 at a ratio
  // of 1, a width of 1000 gives a height of 200 and a width of 100 gives 50. The test above keeps
  // the division from zero.
  return qRound(double(qMin(sizeHint().width(), width)) * image.height() / image.width());
}

// --- AttachmentThumbnailLayoutItem

bool AttachmentThumbnailLayoutItem::isEmpty() const {
  // A visible widget with a zero hint counts as empty too, so a thumbnail that has not arrived
  // takes neither room nor the spacing beside it.
  const QSize hint = widget()->sizeHint();
  return widget()->isHidden() || hint.width() <= 0 || hint.height() <= 0;
}

// This and the overrides below all go through isEmpty(), so the layout cannot get a size from an
// item that calls itself empty.
QSize AttachmentThumbnailLayoutItem::sizeHint() const { return isEmpty() ? QSize(0, 0) : widget()->sizeHint(); }
QSize AttachmentThumbnailLayoutItem::minimumSize() const {
  return isEmpty() ? QSize(0, 0) : widget()->minimumSizeHint();
}
bool AttachmentThumbnailLayoutItem::hasHeightForWidth() const { return !isEmpty() && widget()->hasHeightForWidth(); }
int AttachmentThumbnailLayoutItem::heightForWidth(int width) const {
  return isEmpty() ? 0 : widget()->heightForWidth(width);
}

// --- AttachmentStandardViewWidget

AttachmentStandardViewWidget::AttachmentStandardViewWidget(qint64 attachmentId, ViewContext* ctx, QWidget* parent)
    : QWidget(parent), m_attachmentId(attachmentId), m_ctx(ctx),
      m_thumbnail(new AttachmentThumbnailWidget(attachmentId, ctx, this)),
      m_panel(new AttachmentStandardPanelWidget(attachmentId, ctx, this)) {
  setObjectName("attachment_widget_impl::AttachmentStandardViewWidget");
  m_thumbnail->setCenterWidget(new AttachmentStateWidget(attachmentId, ctx, true, m_thumbnail));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(this).dipToLogicalY(8));
  // Added as an item because addWidget would wrap the widget in a plain QWidgetItem, without the
  // rules for empty thumbnails. The thumbnail already has this view as its parent, which addItem
  // would not set.
  layout->addItem(new AttachmentThumbnailLayoutItem(m_thumbnail));
  layout->addWidget(m_panel);
  connect(m_thumbnail, &AttachmentThumbnailWidget::clicked, this, [this] { onThumbnailClicked(); });
  connect(m_thumbnail, &AttachmentThumbnailWidget::thumbnailChanged, this, [this] { adjustControls(); });
  adjustControls();
  connect(AttachmentStateWatcher::findInParentChainOrCreate(this, attachmentId, ctx),
          &AttachmentStateWatcher::stateChanged, this, [this] { adjustControls(); });
}

void AttachmentStandardViewWidget::setThumbnailEnabled(bool enabled) {
  // The outer widget passes true on every state change, so the early return saves a new layout
  // each time.
  if (enabled == m_thumbnailEnabled) return;
  m_thumbnailEnabled = enabled;
  adjustControls();
}

// Keeps exactly one of thumbnail and panel visible. While the cache has no image the panel stands
// in; thumbnailChanged then leads back here and swaps them.
void AttachmentStandardViewWidget::adjustControls() {
  const bool thumbnailVisible = m_thumbnailEnabled && Utils::isUploadedToServer(m_attachmentId, m_ctx) &&
                                !m_thumbnail->thumbnailImage().isNull();
  m_thumbnail->setVisible(thumbnailVisible);
  m_panel->setVisible(!thumbnailVisible);
  updateGeometry();
}

void AttachmentStandardViewWidget::onThumbnailClicked() {
  // Reads the state at the moment of the click. In other states, such as a running transfer, the
  // click does nothing.
  const AttachmentStateEx state = AttachmentStateWatcher::findInParentChainOrCreate(this, m_attachmentId, m_ctx)->state();
  if (state == ReadyForDownloadFromServerToClient || state == DownloadedFromServerToClient)
    AttachmentDownloadHelper(m_attachmentId, m_ctx).run();
}

// --- AttachmentStandardPanelWidget

AttachmentStandardPanelWidget::AttachmentStandardPanelWidget(qint64 attachmentId, ViewContext* ctx, QWidget* parent)
    : QWidget(parent) {
  auto* state = new AttachmentStateWidget(attachmentId, ctx, false, this);
  auto* name = new AttachmentNameLabel(attachmentId, ctx, this);
  auto* info = new AttachmentInfoLabel(attachmentId, ctx, this);
  auto* transfer = new AttachmentDataTransferInfoLabel(attachmentId, ctx, this);
  setObjectName("attachment_widget_impl::AttachmentStandardPanelWidget");
  new RoundedBoxEffect(this);
  FontUtil::stepFontSize(-3, info);
  FontUtil::stepFontSize(-3, transfer);
  const DpiInfo dpi(this);
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(dpi.dipToLogicalMargins(6, 5, 6, 5));
  layout->addWidget(state, 0, Qt::AlignVCenter);
  layout->addSpacing(dpi.dipToLogicalX(8));
  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(0, 0, 0, 0);
  texts->addWidget(name, 0, Qt::AlignLeft);
  texts->addWidget(info);
  texts->addWidget(transfer);
  // The texts take all the spare width, while the state widget keeps its own.
  layout->addLayout(texts, 1);
  layout->setAlignment(texts, Qt::AlignVCenter);
}

// --- AttachmentVideoViewWidget

AttachmentVideoViewWidget::AttachmentVideoViewWidget(qint64 attachmentId, ViewContext* ctx, QWidget* parent)
    : QWidget(parent), m_thumbnail(new AttachmentThumbnailWidget(attachmentId, ctx, this)) {
  // Keeps room for the state widget in the middle even if the picture is smaller than 160 by 90
  // device-independent pixels.
  m_thumbnail->setMinimumSize(DpiInfo(this).dipToLogicalSize(160, 90));
  m_thumbnail->setCenterWidget(new AttachmentStateWidget(attachmentId, ctx, true, m_thumbnail));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addItem(new AttachmentThumbnailLayoutItem(m_thumbnail));
}

// --- AttachmentAudioViewWidget

AttachmentAudioViewWidget::AttachmentAudioViewWidget(qint64 attachmentId, ViewContext* ctx, QWidget* parent)
    : QWidget(parent), m_attachmentId(attachmentId), m_ctx(ctx) {
  // The path is read once, here. The view must therefore be made only for a finished download,
  // which the outer widget checks with Utils::isDownloadedAndExists.
  const AttachmentDownloadTask task =
      ctx->model()->engine()->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(attachmentId);
  // Made before the player, which receives it and gets its controls through
  // createMediaPlayerControls.
  auto* needs = new AttachmentAudioViewMediaPlayerNeedsImpl(attachmentId, ctx, this);
  m_player = MediaPlayer::createInstance(task.filePathName(), needs, this);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_player);
  new RoundedBoxEffect(this);
}

// Asks for 400 device-independent pixels of width whatever the name's length, so audio boxes come
// out alike; the height is left to the layout.
QSize AttachmentAudioViewWidget::sizeHint() const {
  return QSize(DpiInfo(this).dipToLogicalX(400), QWidget::sizeHint().height());
}

QWidget* AttachmentAudioViewMediaPlayerNeedsImpl::createMediaPlayerControls(MediaPlayer* player) {
  return new AttachmentAudioViewMediaPlayerControlsWidget(m_attachmentId, m_ctx, player, m_audioView);
}

AttachmentAudioViewMediaPlayerControlsWidget::AttachmentAudioViewMediaPlayerControlsWidget(qint64 attachmentId,
                                                                                           ViewContext* ctx,
                                                                                           MediaPlayer* player,
                                                                                           QWidget* parent)
    : QWidget(parent) {
  auto* name = new AttachmentNameLabel(attachmentId, ctx, this);
  name->setClickable(false);
  FontUtil::stepFontSize(-1, name);
  auto* toggle = new MediaPlayerToggleButton(player, this);
  toggle->setStyle(CustomButtonStyle::global());
  auto* volume = new MediaPlayerVolumeControl(player, this);
  volume->setMuteButtonStyle(CustomButtonStyle::global());
  volume->show();
  auto* slider = new MediaPlayerPlayProgressSlider(player, this);
  auto* time = new MediaPlayerPlayTimeLabel(player, this);
  time->setTextContrastLevel(2);
  FontUtil::stepFontSize(-1, time);
  // The time follows the slider's value and not the player, so both show the same moment. With the
  // label as context, the connection ends when the label does.
  connect(slider, &QSlider::valueChanged, time, [time](int value) { time->setPlayTime(value); });

  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalMargins(6, 2, 6, 6));
  layout->setSpacing(dpi.dipToLogicalY(4));
  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(dpi.dipToLogicalX(8));
  top->addWidget(name);
  top->addStretch();
  top->addWidget(time);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(0);
  bottom->addWidget(toggle);
  bottom->addSpacing(dpi.dipToLogicalX(8));
  bottom->addWidget(volume);
  bottom->addSpacing(dpi.dipToLogicalX(4));
  // The slider alone stretches, so extra width goes to it and not to the buttons.
  bottom->addWidget(slider, 1);
  layout->addLayout(top);
  layout->addLayout(bottom);
}

// --- Styles

CustomButtonStyle* CustomButtonStyle::global() {
  // Made on first use, shared, and not destroyed at exit, so the buttons that hold it need not
  // care about its lifetime.
  static auto* style = new CustomButtonStyle;
  return style;
}

QColor CustomButtonStyle::textColor(const MButton* button) const {
  const MPalette* palette = MPalette::instance(button);
  // Tested before the mouse, so a disabled button does not light up under the pointer.
  if (!button->isEnabled()) return palette->text(5);
  return palette->text(button->underMouse() ? 0 : 1);
}

// Lets the rounded box behind the buttons show through.
QColor CustomButtonStyle::bgColor(const MButton*) const { return Qt::transparent; }

// Both greys are translucent, about 13 % opaque (32 of 255) on a dark palette and 9 % (24 of 255)
// on a light one, so the box tints whatever colour the bubble has. The palette is read on each
// call, so a change of theme needs no update here.
QColor RoundedBoxEffect::backgroundColor() const {
  return MPalette::instance(widget())->isDark() ? QColor(192, 192, 192, 32) : QColor(128, 128, 128, 24);
}

}  // namespace attachment_widget_impl

#include "views/attachment_widget/impl/moc_AttachmentWidgetImpl.cpp"
