/*
 * Builds the pop-ups that NotificationPlayerImpl hands to the notification area. The abstract base
 * sets up window flags, palette, fixed size and frame; the two concrete widgets look up their
 * entities by id and stack a title strip above a row of picture, name and text. The text message
 * pop-up stays tied to its message through watchers and goes away once the message is read,
 * deleted or clicked, whereas the nudge pop-up sets up no watcher of its own. Pop-ups are
 * top-level widgets, so they dispose of themselves with deleteLater or on close.
 */
#include "views/notification_player/impl/NotificationWidgets.h"

#include <QBoxLayout>
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>

#include "core/html_util/MarkupBounds.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/TextMessageUtil.h"
#include "engine/UserEngine.h"
#include "engine/entity_watchers/TextMessageWatcher.h"
#include "look/DpiInfo.h"
#include "look/EmojiPictures.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/User.h"
#include "view_util/ViewContext.h"
#include "views/notification_player/impl/Texts.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "views/user_picture_kit/UserPictureWidget.h"
#include "views/user_view_kit/UserLabels.h"
#include "widgets/event_watchers/MPaletteWatcher.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace notification_player_impl {

namespace {
constexpr int kPopupWidthInDip = 256;
// Title strip and picture row share this height: the 80 dip sender picture leaves 30 dip for the
// strip, so a larger picture needs a higher pop-up.
constexpr int kPopupHeightInDip = 110;
constexpr int kTitleIconSpaceInDip = 24;
constexpr int kAuthorPictureSizeInDip = 64;
constexpr int kAuthorPictureMarginInDip = 5;
constexpr int kSenderPictureSizeInDip = 80;
constexpr int kPreviewMaxLines = 4;

// The column of name and text beside the picture: the name a third of the way down.
QVBoxLayout* nameAndTextColumn(QWidget* nameLabel, QWidget* textLabel) {
  // The stretches divide the spare height 1:1:2, so 40 spare pixels become 10 above the name, 10
  // between name and text and 20 below.
  auto* column = new QVBoxLayout();
  column->addStretch(1);
  column->addWidget(nameLabel);
  column->addStretch(1);
  column->addWidget(textLabel);
  column->addStretch(2);
  return column;
}
}  // namespace

// --- AbstractNotificationWidget ---

AbstractNotificationWidget::AbstractNotificationWidget(ViewContext* viewContext)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_viewContext(viewContext) {
  setAttribute(Qt::WA_DeleteOnClose);
  // A pop-up has no parent to take colours from, so it uses the main widget's palette.
  // setInstanceOn attaches that palette to the pop-up, where paintEvent asks for it with
  // MPalette::instance(this).
  MPalette* palette = MPalette::instance(viewContext->mainWidget());
  palette->setInstanceOn(this);
  setPalette(palette->qpalette());
  new MPaletteWatcher(palette, this);
  setFixedSize(DpiInfo(this).dipToLogical(QSize(kPopupWidthInDip, kPopupHeightInDip)));
}

void AbstractNotificationWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PainterUtil::drawOnePhysicalPixelEdges(MPalette::instance(this)->bg(6), &painter);
}

// --- NotificationTitleWidget ---

NotificationTitleWidget::NotificationTitleWidget(const QString& title, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  // The left margin keeps room for the icon, which paintEvent draws directly and which is
  // therefore unknown to the layout.
  layout->setContentsMargins(DpiInfo(this).dipToLogicalX(kTitleIconSpaceInDip), 0, 0, 0);
  m_titleLabel = new MLabel(title + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName(), this);
  m_titleLabel->setTextElidingEnabled(true);
  layout->addWidget(m_titleLabel);
  layout->addStretch();
  m_closeButton = new MButton(Glyphs::circleCross(), this);
  m_closeButton->setStyle(MButtonStyleLight::global());
  layout->addWidget(m_closeButton);
  // The strip must be a direct child of the pop-up, because the button removes whatever
  // parentWidget() returns. deleteLater is needed since the button, itself inside the pop-up, is
  // still emitting its signal here.
  connect(m_closeButton, &MButton::clicked, this, [this] {
    if (QWidget* popup = parentWidget()) popup->deleteLater();
  });
}

void NotificationTitleWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), MPalette::instance(this)->bg(3));
  // The icon is a centred square of 60 % of the strip's height: a height of 30 gives a side of 18
  // and an offset of 6, so it ends at 24, just where the label's margin ends at a scale of 1.
  const int side = qRound(height() * 0.6);
  const int offset = (height() - side) / 2;
  const QPixmap icon = QGuiApplication::windowIcon().pixmap(QSize(side, side), devicePixelRatioF());
  if (!icon.isNull()) painter.drawPixmap(QRect(offset, offset, side, side), icon);
}

// --- TextMessageContentPreviewer ---

TextMessageContentPreviewer::TextMessageContentPreviewer(qint64 textMessageId, ViewContext* viewContext,
                                                         QWidget* parent)
    : MLabel(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {
  setMaxTextLinesCount(kPreviewMaxLines);
  setMultilineTextEnabled(true);
  setWordWrapEnabled(true);
  setTextElidingEnabled(true);
  auto* watcher = new TextMessageWatcher(textMessageId, viewContext->model()->engine(), this);
  connect(watcher, &TextMessageWatcher::textMessageUpdated, this, [this] { refresh(); });
  // The watcher reports later updates only, so the first text has to be set here.
  refresh();
}

void TextMessageContentPreviewer::refresh() {
  const TextMessageUtil util(m_viewContext->model()->engine());
  // The order matters: user tags become names first, so that MarkupBounds::preview works on the
  // text the reader will see, and the emoji cut is applied to the finished preview.
  const QString plainText = util.textMessagePlainText(m_textMessageId, true, true, false);
  const QString named = util.convertUserTagsToUserNames(plainText, nullptr, nullptr);
  setText(EmojiPictures::cutBeforeEmoji(MarkupBounds::preview(named)));
}

// --- TextMessageCreatedNotificationWidget ---

TextMessageCreatedNotificationWidget::TextMessageCreatedNotificationWidget(qint64 textMessageId,
                                                                           ViewContext* viewContext)
    : AbstractNotificationWidget(viewContext), m_textMessageId(textMessageId) {
  Model* model = viewContext->model();
  const TextMessage message = model->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
  // A message that is gone by now leaves a bare pop-up without title, row, watchers or click
  // handling; the members below cope with that because they use only the id.
  if (message.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(textMessageId);
    return;
  }
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(
      new NotificationTitleWidget(model->roomDisplayName(message.roomId()) + texts::newTextMessageSuffix(), this));

  auto* row = new QHBoxLayout();
  auto* picture = new StaticUserPictureWidget(message.userId(), viewContext, this);
  picture->setFixedSize(dpi.dipToLogical(QSize(kAuthorPictureSizeInDip, kAuthorPictureSizeInDip)));
  const int margin = dpi.dipToLogicalX(kAuthorPictureMarginInDip);
  // Five dip on each side leave 54 of the 64 dip for the image.
  picture->setImageMargins(QMargins(margin, margin, margin, margin));
  row->addWidget(picture, 0, Qt::AlignVCenter);
  auto* preview = new TextMessageContentPreviewer(textMessageId, viewContext, this);
  // Mouse events pass through the label to the pop-up beneath, so a click on the preview opens the
  // message like a click elsewhere.
  preview->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addLayout(nameAndTextColumn(new UserDisplayNameLabel(message.userId(), viewContext, this), preview));
  layout->addLayout(row);

  // The previewer has a watcher of its own for the text; this one decides whether the pop-up
  // stays.
  auto* watcher = new TextMessageWatcher(textMessageId, model->engine(), this);
  connect(watcher, &TextMessageWatcher::textMessageUpdated, this, [this] { onTextMessageUpdated(); });
  connect(watcher, &TextMessageWatcher::textMessageDeleted, this, [this] { deleteLater(); });
  auto* clickWatcher = new MouseClickWatcher(this);
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, [this] { onClicked(); });
}

void TextMessageCreatedNotificationWidget::onTextMessageUpdated() {
  Model* model = viewContext()->model();
  const TextMessage message = model->engine()->textMessageEngine()->findTextMessageByTextMessageId(m_textMessageId);
  if (message.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(m_textMessageId);
    return;
  }
  // Any update leads here, but only a read timestamp of my user ends the pop-up, for instance
  // after the message was read in a room widget. An edit leaves it open with a refreshed preview.
  if (message.properties().textMessageReadTimestamps().contains(model->myUserId())) deleteLater();
}

void TextMessageCreatedNotificationWidget::onClicked() {
  const TextMessage message =
      viewContext()->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(m_textMessageId);
  if (message.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(m_textMessageId);
    return;
  }
  viewContext()->showTextMessageInRoom(m_textMessageId);
  // Deletion is deferred because this runs inside a signal of the click watcher, a child of the
  // pop-up.
  deleteLater();
}

// --- NudgeEventReceivedNotificationWidget ---

NudgeEventReceivedNotificationWidget::NudgeEventReceivedNotificationWidget(qint64 senderUserId, qint64 roomId,
                                                                           ViewContext* viewContext)
    : AbstractNotificationWidget(viewContext) {
  Model* model = viewContext->model();
  const User sender = model->engine()->userEngine()->findUserByUserId(senderUserId);
  if (sender.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(senderUserId);
    return;
  }
  const Room room = model->engine()->roomEngine()->findRoomByRoomId(roomId);
  if (room.isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
    return;
  }
  // The two-argument arg() replaces both places in one pass, so a display name that happens to
  // contain "%2" is not mistaken for the place of the room name.
  const QString text = texts::nudgeFromIn().arg(sender.displayName(), model->roomDisplayName(roomId));
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new NotificationTitleWidget(text, this));

  auto* row = new QHBoxLayout();
  auto* picture = new UserPictureWidget(senderUserId, roomId, viewContext, this);
  picture->setFixedSize(dpi.dipToLogical(QSize(kSenderPictureSizeInDip, kSenderPictureSizeInDip)));
  picture->setRoundAvatar(true);
  row->addWidget(picture, 0, Qt::AlignVCenter);
  // No click watcher is installed: the player shows the room by itself when the nudge arrives.
  row->addLayout(nameAndTextColumn(new UserDisplayNameLabel(senderUserId, viewContext, this), new MLabel(text, this)));
  layout->addLayout(row);
  layout->addStretch(0);
}

}  // namespace notification_player_impl
