/*
 * Keeps the small controls and labels of one attachment in step with its state. The state comes
 * from a watcher found or created through the parent chain; each widget applies the present state
 * once when built and then follows the watcher's signal. Progress figures take another path: they
 * are read from a speed meter, which may be absent and may vanish, so the meter is looked up anew
 * or held by a guarded pointer. Clicks on the button and on the name end in the same download
 * helper, after the state has been checked again.
 */
#include "views/attachment_widget/impl/common_widgets/AttachmentStateWidgets.h"

#include <QDebug>

#include <algorithm>
#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>

#include "core/misc/DataProcessingSpeedMeter.h"
#include "core/prime/StringUtil.h"
#include "core/time/GreenTimer.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "model/AttachmentDownloader.h"
#include "model/AttachmentDownloaderPool.h"
#include "model/AttachmentUploadProgressPool.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "view_util/ViewContext.h"
#include "views/attachment_widget/impl/utils/AttachmentStateWatcher.h"
#include "views/attachment_widget/impl/utils/PictureFileFacts.h"
#include "views/attachment_widget/impl/utils/Utils.h"
#include "views/file_viewer/FileViewer.h"
#include "widgets/mbutton/MButton.h"

namespace attachment_widget_impl {

namespace {

// May be null, as the callers allow for: the meter can appear later than the upload state.
DataProcessingSpeedMeter* uploadSpeedMeterOf(qint64 attachmentId, ViewContext* ctx) {
  return ctx->model()->attachmentUploadProgressPool()->attachmentUploadSpeedMeter(attachmentId);
}

// Null when no downloader exists for the attachment, which callers treat like a meter that has not
// come yet.
DataProcessingSpeedMeter* downloadSpeedMeterOf(qint64 attachmentId, ViewContext* ctx) {
  AttachmentDownloader* downloader =
      ctx->model()->attachmentDownloaderPool()->findAttachmentDownloaderByAttachmentId(attachmentId);
  return downloader ? downloader->speedMeter() : nullptr;
}

// The one test for both the name label and the state button, so the two agree on when a click
// counts. A downloaded attachment counts even if its file has since been deleted.
bool isClickableState(AttachmentStateEx state) {
  return state == ReadyForDownloadFromServerToClient || state == DownloadedFromServerToClient;
}

// Logs a missing attachment and still returns the null value, so each caller has to test isNull()
// before it reads a field.
Attachment findAttachmentForWidget(qint64 attachmentId, ViewContext* ctx) {
  const Attachment attachment = ctx->model()->engine()->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
  if (attachment.isNull())
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(attachmentId);
  return attachment;
}

// Qt sets this attribute as the pointer enters and leaves. A null button counts as not hovered.
bool isButtonUnderMouse(const MButton* button) {
  return button && button->testAttribute(Qt::WA_UnderMouse);
}

QMargins equalPadding(int padding) {
  return QMargins(padding, padding, padding, padding);
}

// Icon plus padding fills the given size exactly: 48 with a padding of 10 on each side leaves an
// icon of 28.
QSize iconSizeInside(int sizeInDip, const QMargins& padding) {
  return QSize(sizeInDip - padding.left() - padding.right(), sizeInDip - padding.top() - padding.bottom());
}

}  // namespace

// ----------------------------------------------------------------------------------------------
AttachmentStateWidget::AttachmentStateWidget(qint64 attachmentId, ViewContext* ctx, bool thumbnailMode,
                                             QWidget* parent)
    : QWidget(parent),
      m_attachmentId(attachmentId),
      m_ctx(ctx),
      m_thumbnailMode(thumbnailMode),
      m_watcher(AttachmentStateWatcher::findInParentChainOrCreate(this, attachmentId, ctx)) {
  // The percentage inside the progress circle uses this font.
  FontUtil::stepFontSize(-4, this);
  // Queued because the handler deletes the current control. A click on that control runs the
  // download helper, and if the state changed during that call, a direct connection would delete
  // the button while it is still emitting its click.
  connect(m_watcher, &AttachmentStateWatcher::stateChanged, this, &AttachmentStateWidget::onAttachmentStateChanged,
          Qt::QueuedConnection);
  connect(MPalette::instance(this), &MPalette::changed, this, &AttachmentStateWidget::onPaletteChanged);
  // The layout has to exist before the first state is applied below, since setCurrentControl()
  // puts the control into it.
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const int sizeInDip = thumbnailMode ? ThumbnailModeSizeInDip : StandardModeSizeInDip;
  // Fixed, so the space stays the same when the control changes or when there is none, and the
  // neighbours do not move.
  setFixedSize(DpiInfo(this).dipToLogicalSize(sizeInDip, sizeInDip));
  onPaletteChanged();
  // The signal tells of later changes only; the state that holds now has to be applied by hand.
  onAttachmentStateChanged(m_watcher->state());
}

// Maps the state to one control. The new control is built as an argument, so for a moment it
// exists beside the old one, which setCurrentControl() then deletes.
void AttachmentStateWidget::onAttachmentStateChanged(AttachmentStateEx state) {
  switch (state) {
    case Initial:
    case ChecksumCalculationOnClientSideInProgress:
    case UploadFromClientToServerInProgress:
    case UploadFromClientToServerPaused:
    case ChecksumVerificationOnServerSideInProgress:
      // Over a thumbnail an upload shows nothing. The conditional does not even call
      // createIndicator() then, so no retry timer is started.
      setCurrentControl(m_thumbnailMode ? nullptr : createIndicator(uploadSpeedMeterOf(m_attachmentId, m_ctx)));
      return;
    case ChecksumCalculationOnClientSideFailed:
    case UploadFromClientToServerFailed:
    case ChecksumVerificationOnServerSideMismatch:
    case ChecksumVerificationOnServerSideFailed:
    case DownloadFromServerToClientFailed:
      // Not clickable: the button has no connection to the download helper and serves as a sign.
      setCurrentControl(createButton(Glyphs::circleExclamation(), kFailedButtonName, false));
      return;
    case ReadyForDownloadFromServerToClient:
      setCurrentControl(createButton(Glyphs::download(), kDownloadAttachmentButtonName, true));
      return;
    case DownloadFromServerToClientInProgress:
    case DownloadFromServerToClientPaused:
      // A paused download keeps its circle, whereas AttachmentDataTransferInfoLabel hides its line
      // in the same state.
      setCurrentControl(createIndicator(downloadSpeedMeterOf(m_attachmentId, m_ctx)));
      return;
    case DownloadedFromServerToClient: {
      const AttachmentDownloadTask task =
          m_ctx->model()->engine()->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(
              m_attachmentId);
      // The state can still say downloaded after the user has removed the file from disk. Asking
      // the disk here brings the download button back, and its click gets through because
      // isClickableState() accepts this state.
      if (task.isNull() || !QFile::exists(task.filePathName())) {
        setCurrentControl(createButton(Glyphs::download(), kDownloadAttachmentButtonName, true));
      } else if (!m_thumbnailMode) {
        setCurrentControl(createButton(Glyphs::paperClip(), kOpenDownloadedAttachmentButtonName, true));
      } else if (Utils::mediaType(m_attachmentId, m_ctx) == AttachmentMediaType::Video) {
        setCurrentControl(createButton(Glyphs::circleStart(), kOpenDownloadedAttachmentButtonName, true));
      } else {
        // Other thumbnails, a still picture for instance, stay uncovered; only a video gets a
        // start button on top.
        setCurrentControl(nullptr);
      }
      return;
    }
  }
}

// Builds a button owned by this widget; the caller has to hand it to setCurrentControl(), which
// later deletes it.
QWidget* AttachmentStateWidget::createButton(const SvgIcon& icon, const char* objectName, bool clickable) {
  auto* button = new MButton(icon, this);
  // Set before the style, because ThumbnailModeButtonStyle reads this name from its parent to
  // choose the padding. A size worked out without the name would use the fallback of 4.
  button->setObjectName(QString::fromLatin1(objectName));
  if (m_thumbnailMode)
    button->setStyle(new ThumbnailModeButtonStyle(button));
  else
    button->setStyle(new StandardModeButtonStyle(button));
  if (clickable)
    connect(button, &MButton::clicked, this, &AttachmentStateWidget::downloadOrOpenAttachment);
  return button;
}

// Returns an indicator in either case; without a meter it draws "?" until a retry finds one.
QWidget* AttachmentStateWidget::createIndicator(DataProcessingSpeedMeter* meter) {
  if (!meter) {
    // The meter may come a little later than the state; look again while the state lasts.
    auto* retry = new GreenTimer(this);
    // Fires once. If the meter is still missing then, the rebuild comes through here again and
    // starts the next timer, so the search goes on once a second for as long as the state asks for
    // an indicator.
    retry->setSingleShot(true);
    retry->setInterval(MeterRetryMillis);
    connect(retry, &GreenTimer::timeout, this, &AttachmentStateWidget::recreateIndicator);
    // The timer is a child of this widget and not of the indicator, as the rebuild deletes the
    // indicator. It therefore has to remove itself after firing, or spent timers would pile up.
    connect(retry, &GreenTimer::timeout, retry, &QObject::deleteLater);
    retry->start();
  }
  return new AttachmentDataTransferProgressIndicator(meter, this);
}

// Owns the swap: nothing else here deletes a control, so m_currentControl does not dangle. Null is
// allowed on both sides, since deleting null does nothing and a null control leaves the layout
// empty.
void AttachmentStateWidget::setCurrentControl(QWidget* control) {
  delete m_currentControl;
  m_currentControl = control;
  // Adding to the layout gives the control its geometry and also gets it shown if this widget is
  // already visible; a child made that late stays hidden otherwise.
  if (control)
    layout()->addWidget(control);
  layout()->invalidate();
}

void AttachmentStateWidget::onPaletteChanged() {
  // Starts from the shared palette each time and replaces two roles, so the remaining colours
  // follow a theme change. Child controls inherit the result.
  QPalette palette = MPalette::instance(this)->qpalette();
  // In thumbnail mode the two colours equal the glyph and the resting disc of
  // ThumbnailModeButtonStyle, so circle and button look alike.
  const QColor windowText = m_thumbnailMode ? QColor(0xEF, 0xEF, 0xEF) : QColor(Qt::white);
  const QColor window = m_thumbnailMode ? QColor(0, 0, 0, 0x60) : MPalette::instance(this)->text(3);
  palette.setColor(QPalette::All, QPalette::WindowText, windowText);
  palette.setColor(QPalette::All, QPalette::Window, window);
  setPalette(palette);
}

// Takes the state of this moment, not the one that started the timer. If the transfer has ended
// meanwhile, the control for the new state is built.
void AttachmentStateWidget::recreateIndicator() {
  onAttachmentStateChanged(m_watcher->state());
}

// Checked again because the control follows the state through a queued signal and may still show
// the previous one when the click arrives.
void AttachmentStateWidget::downloadOrOpenAttachment() {
  if (isClickableState(m_watcher->state()))
    AttachmentDownloadHelper(m_attachmentId, m_ctx).run();
}

// ----------------------------------------------------------------------------------------------
AttachmentDataTransferProgressIndicator::AttachmentDataTransferProgressIndicator(DataProcessingSpeedMeter* meter,
                                                                                 QWidget* parent)
    : ProgressCircle(parent), m_speedMeter(meter) {
  // Without a meter there is nothing to follow. This indicator stays at "?" and is replaced as a
  // whole, as it has no way to take a meter later.
  if (!meter)
    return;
  setAnimationEnabled(true);
  updateProgress();
  connect(meter, &DataProcessingSpeedMeter::updated, this, &AttachmentDataTransferProgressIndicator::updateProgress);
  // The end of the meter is taken as the end of the transfer: the circle is completed, which also
  // keeps drawProgress() from falling back to "?". The signal comes from the QObject destructor,
  // so nothing may be read from the meter here.
  connect(meter, &QObject::destroyed, this, [this] {
    m_speedMeter = nullptr;
    setCompleted(true, true);
  });
}

void AttachmentDataTransferProgressIndicator::updateProgress() {
  if (!m_speedMeter)
    return;
  const DataProcessingProgressInfo info = m_speedMeter->info();
  // An unknown total of 0 gives 0 and avoids the division. The clamp keeps the ratio within range
  // if more bytes are done than the total says.
  const double ratio =
      info.bytesTotal() > 0 ? std::clamp(double(info.bytesDone()) / double(info.bytesTotal()), 0.0, 1.0) : 0.0;
  // Rounds to the nearest percent: 2 of 3 bytes give 66.7 + 0.5, cut to 67. By the same rule 999
  // of 1000 already shows 100.
  setProgress(int(ratio * 100 + 0.5));
}

void AttachmentDataTransferProgressIndicator::drawProgress(QPainter* painter, const QRectF& rect) const {
  // A completed circle has lost its meter too, so the meter alone does not tell a finished
  // transfer from one that has none yet.
  if (m_speedMeter || isCompleted()) {
    ProgressCircle::drawProgress(painter, rect);
    return;
  }
  // The painter belongs to the caller, so its pen is put back after the text.
  const QPen pen = painter->pen();
  painter->setPen(palette().color(QPalette::WindowText));
  painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, QStringLiteral("?"));
  painter->setPen(pen);
}

// ----------------------------------------------------------------------------------------------
AttachmentDataTransferInfoLabel::AttachmentDataTransferInfoLabel(qint64 attachmentId, ViewContext* ctx,
                                                                 QWidget* parent)
    : MLabel(parent),
      m_attachmentId(attachmentId),
      m_ctx(ctx),
      m_watcher(AttachmentStateWatcher::findInParentChainOrCreate(this, attachmentId, ctx)) {
  setTextElidingEnabled(true);
  // A direct connection will do here, unlike in AttachmentStateWidget, because the handler deletes
  // no widget.
  connect(m_watcher, &AttachmentStateWatcher::stateChanged, this,
          &AttachmentDataTransferInfoLabel::onAttachmentStateChanged);
  onAttachmentStateChanged(m_watcher->state());
}

void AttachmentDataTransferInfoLabel::onAttachmentStateChanged(AttachmentStateEx state) {
  switch (state) {
    case Initial:
    case ChecksumCalculationOnClientSideInProgress:
    case UploadFromClientToServerInProgress:
    case ChecksumVerificationOnServerSideInProgress:
      if (DataProcessingSpeedMeter* meter = uploadSpeedMeterOf(m_attachmentId, m_ctx)) {
        // This branch runs again with each new upload state and each retry. The unique connection
        // keeps one link per meter, without which a single update would set the text several
        // times. It works with a member function, not with a lambda.
        connect(meter, &DataProcessingSpeedMeter::updated, this, &AttachmentDataTransferInfoLabel::updateUploadText,
                Qt::UniqueConnection);
        show();
      } else {
        hide();
        // The label as context object cancels the call if the label is gone by then. The state is
        // read when the timer fires, so a retry that comes too late takes the branch of the new
        // state.
        QTimer::singleShot(AttachmentStateWidget::MeterRetryMillis, this,
                           [this] { onAttachmentStateChanged(m_watcher->state()); });
      }
      return;
    case DownloadFromServerToClientInProgress:
      if (DataProcessingSpeedMeter* meter = downloadSpeedMeterOf(m_attachmentId, m_ctx)) {
        connect(meter, &DataProcessingSpeedMeter::updated, this, &AttachmentDataTransferInfoLabel::updateDownloadText,
                Qt::UniqueConnection);
        show();
      }
      return;
    // Paused transfers end here too, along with the failed and finished states, so the line is
    // visible for running work only.
    default:
      hide();
      return;
  }
}

// Looks the meter up again instead of keeping a pointer that could dangle. If it is gone, the last
// text stays until the state changes.
void AttachmentDataTransferInfoLabel::updateUploadText() {
  if (DataProcessingSpeedMeter* meter = uploadSpeedMeterOf(m_attachmentId, m_ctx))
    setText(meter->info().toFormattedString());
}

void AttachmentDataTransferInfoLabel::updateDownloadText() {
  if (DataProcessingSpeedMeter* meter = downloadSpeedMeterOf(m_attachmentId, m_ctx))
    setText(meter->info().toFormattedString());
}

// ----------------------------------------------------------------------------------------------
AttachmentInfoLabel::AttachmentInfoLabel(qint64 attachmentId, ViewContext* ctx, QWidget* parent)
    : MLabel(parent),
      m_attachmentId(attachmentId),
      m_ctx(ctx),
      m_watcher(AttachmentStateWatcher::findInParentChainOrCreate(this, attachmentId, ctx)) {
  setTextElidingEnabled(true);
  updateText();
  connect(m_watcher, &AttachmentStateWatcher::stateChanged, this, &AttachmentInfoLabel::updateText);
  connect(PictureFileFactsCache::instance(ctx), &PictureFileFactsCache::learnt, this,
          [this](const QString& filePathName) {
            // The cache reports files of other attachments as well, hence the comparison.
            // updateText() clears the awaited name, so a repeated report for the same file has no
            // effect.
            if (filePathName == m_awaitedPicture) updateText();
          });
}

// Joins state and problem, with the dot only between two non-empty parts: "2 MB" and "too large"
// give "2 MB · too large", while "2 MB" alone stays as it is. A failed download takes precedence
// over a picture problem, and an empty problem removes the tool tip.
void AttachmentInfoLabel::updateText() {
  const QString state = m_watcher->displayState();
  const QString downloadFailure = m_watcher->downloadFailureText();
  const QString problem = downloadFailure.isEmpty() ? pictureProblemText() : downloadFailure;
  setText(problem.isEmpty() || state.isEmpty() ? state + problem : state + QStringLiteral(" \u00B7 ") + problem);
  setToolTip(problem);
}

// Without it a picture that no decoder takes shows as any other file, with no word of why. The
// state alone shows while the file is being read.
QString AttachmentInfoLabel::pictureProblemText() {
  // Cleared first, so that each early return leaves the label waiting for nothing; only the branch
  // without facts sets it again.
  m_awaitedPicture.clear();
  const AttachmentMediaType type = Utils::mediaType(m_attachmentId, m_ctx);
  if (m_watcher->state() != DownloadedFromServerToClient ||
      (type != AttachmentMediaType::Image && type != AttachmentMediaType::Movie) ||
      !Utils::isDownloadedAndExists(m_attachmentId, m_ctx))
    return QString();
  const AttachmentDownloadTask task = m_ctx->model()->engine()->attachmentDownloadTaskEngine()
                                          ->findAttachmentDownloadTaskByAttachmentId(m_attachmentId);
  const std::optional<PictureFileFacts> facts = PictureFileFactsCache::instance(m_ctx)->facts(task.filePathName());
  // No value means that the facts are not known yet. The name is remembered so that the learnt
  // signal can bring the label back here.
  if (!facts) {
    m_awaitedPicture = task.filePathName();
    return QString();
  }
  return FileViewer::pictureProblemText(facts->problem, facts->declaredSize);
}

// ----------------------------------------------------------------------------------------------
AttachmentNameLabel::AttachmentNameLabel(qint64 attachmentId, ViewContext* ctx, QWidget* parent)
    : MLabel(parent),
      m_attachmentId(attachmentId),
      m_ctx(ctx),
      m_watcher(AttachmentStateWatcher::findInParentChainOrCreate(this, attachmentId, ctx)) {
  setTextElidingEnabled(true);
  updateText();
  // Comes after the text, because the marks are character positions within it.
  updateTextSelection();
  updateClickable();
  connect(m_watcher, &AttachmentStateWatcher::stateChanged, this, &AttachmentNameLabel::updateClickable);
  connect(ctx->model(), &Model::modelEvent, this, &AttachmentNameLabel::onModelEvent);
  connect(ctx->model()->engine(), &Engine::engineEvent, this, &AttachmentNameLabel::onEngineEvent);
  connect(MPalette::instance(this), &MPalette::changed, this, &AttachmentNameLabel::updateTextSelection);
  connect(this, &MLabel::clicked, this, &AttachmentNameLabel::onClicked);
}

void AttachmentNameLabel::updateClickable() {
  setClickable(isClickableState(m_watcher->state()));
}

// If the attachment cannot be found, the label keeps the text it had.
void AttachmentNameLabel::updateText() {
  const Attachment attachment = findAttachmentForWidget(m_attachmentId, m_ctx);
  // Shown in the order it is stored, so that the search marks fall on the same characters.
  if (!attachment.isNull())
    setText(StringUtil::displaySafe(attachment.fileName()));
}

void AttachmentNameLabel::updateTextSelection() {
  // Removed before the lookup, so that old marks do not outlive an attachment that is no longer
  // found.
  setTextHighlights({});
  const Attachment attachment = findAttachmentForWidget(m_attachmentId, m_ctx);
  if (attachment.isNull())
    return;
  TextMessageSearch* search = m_ctx->model()->roomPool()->getOrCreateCRoom(attachment.roomId())->textMessageSearch();
  MPalette* palette = MPalette::instance(this);
  QList<TextHighlight> highlights;
  for (const TextMessageSearchResult* result : search->searchResultsByTextMessageId(attachment.textMessageId())) {
    // The results cover the whole message, its text and its other attachments included. This test
    // also makes the cast below valid, as it leaves only file name results.
    if (result->m_entityType != TextMessageSearchEntityType::AttachmentFileName || result->m_entityId != m_attachmentId)
      continue;
    const auto* hit = static_cast<const TextMessageSearchAttachmentFileNameResult*>(result);
    const bool isCurrent = search->currentSearchResultIndex() == search->indexOf(result);
    // The end position is inclusive, hence the + 1: a hit from 3 to 5 covers 3 characters. The
    // current hit gets its own colour.
    highlights.append(TextHighlight(int(hit->m_startPosition), int(hit->m_endPosition - hit->m_startPosition + 1),
                                    palette->highlightSearch(isCurrent)));
  }
  setTextHighlights(highlights);
}

void AttachmentNameLabel::onEngineEvent(const EngineEvent& event) {
  // The type is tested first, and && stops there for other events, so the cast is reached only for
  // the matching class.
  if (event.type() == EngineEventType::AttachmentUpdated &&
      static_cast<const AttachmentUpdatedEngineEvent&>(event).attachment().attachmentId() == m_attachmentId)
    updateText();
}

void AttachmentNameLabel::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::TextMessageSearchChanged)
    return;
  const Attachment attachment = findAttachmentForWidget(m_attachmentId, m_ctx);
  // Search changes arrive for any room; the marks are rebuilt only for the room this attachment
  // belongs to.
  if (!attachment.isNull() && static_cast<const TextMessageSearchChangedModelEvent&>(event).m_roomId == attachment.roomId())
    updateTextSelection();
}

void AttachmentNameLabel::onClicked() {
  if (isClickableState(m_watcher->state()))
    AttachmentDownloadHelper(m_attachmentId, m_ctx).run();
}

// ----------------------------------------------------------------------------------------------
QColor ThumbnailModeButtonStyle::iconColor(const MButton* /*button*/) const {
  return QColor(0xEF, 0xEF, 0xEF);
}

QColor ThumbnailModeButtonStyle::bgColor(const MButton* button) const {
  // Hovering darkens the disc from an alpha of 96 to 128 out of 255, about 38 to 50 percent.
  return QColor(0, 0, 0, isButtonUnderMouse(button) ? 0x80 : 0x60);
}

QMargins ThumbnailModeButtonStyle::paddingInDip() const {
  // The button is the style's parent, and its object name selects the padding. In the 48 box, 2
  // leaves an icon of 44, 10 leaves 28, and the fallback of 4, used for the failed button or
  // without a parent, leaves 40.
  const QString name = parent() ? parent()->objectName() : QString();
  if (name == QLatin1String(kOpenDownloadedAttachmentButtonName))
    return equalPadding(2);
  if (name == QLatin1String(kDownloadAttachmentButtonName))
    return equalPadding(10);
  return equalPadding(4);
}

QSize ThumbnailModeButtonStyle::iconSizeInDip() const {
  // Derived from the padding, so that icon and padding add up to the fixed size of
  // AttachmentStateWidget whichever button it is.
  return iconSizeInside(AttachmentStateWidget::ThumbnailModeSizeInDip, paddingInDip());
}

double ThumbnailModeButtonStyle::borderRadiusInDip() const {
  // Half the side turns the square into a disc, here 24. The division is between integers, so an
  // odd size would lose half a unit.
  return AttachmentStateWidget::ThumbnailModeSizeInDip / 2;
}

QColor StandardModeButtonStyle::iconColor(const MButton* /*button*/) const {
  return Qt::white;
}

QColor StandardModeButtonStyle::bgColor(const MButton* button) const {
  // The resting colour is the same palette entry that AttachmentStateWidget sets as its window
  // colour in standard mode, so button and progress circle match.
  return MPalette::instance(button)->text(isButtonUnderMouse(button) ? 2 : 3);
}

QMargins StandardModeButtonStyle::paddingInDip() const {
  return equalPadding(6);
}

QSize StandardModeButtonStyle::iconSizeInDip() const {
  // 32 less 6 on each side leaves an icon of 20, the same for each button, as the padding does not
  // depend on the name.
  return iconSizeInside(AttachmentStateWidget::StandardModeSizeInDip, paddingInDip());
}

double StandardModeButtonStyle::borderRadiusInDip() const {
  return AttachmentStateWidget::StandardModeSizeInDip / 2;
}

}  // namespace attachment_widget_impl

#include "views/attachment_widget/impl/common_widgets/moc_AttachmentStateWidgets.cpp"
