/*
 * Draws three small marks for one user: the administrator badge, the voice level bar and the
 * typing dots. Each widget connects itself in its constructor to a signal of the engine, the
 * network or the model and filters what arrives by its own ids. The badge and the bar keep no copy
 * of the user's state and look it up again when they draw, while the typing widget's only state is
 * whether its dots exist.
 */
#include <QHBoxLayout>
#include <QPainter>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/SignalLevelBarDrawer.h"
#include "media/voice_engine/VoipStats.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"
#include "network/Network.h"
#include "view_util/AdminRoleIndicatorDrawer.h"
#include "view_util/ViewContext.h"
#include "views/user_view_kit/AdminRoleIndicatorWidget.h"
#include "views/user_view_kit/UserTalkingIndicatorWidget.h"
#include "views/user_view_kit/UserTypingIndicatorWidget.h"
#include "widgets/progress_indicators/TypingIndicator.h"

AdminRoleIndicatorWidget::AdminRoleIndicatorWidget(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : AbstractIndicatorWidget(parent), m_userId(userId), m_engine(viewContext->model()->engine()) {
  setFixedSize(DpiInfo(this).dipToLogical(QSize(22, 22)));
  connect(m_engine, &Engine::engineEvent, this, &AdminRoleIndicatorWidget::onEngineEvent);
}

// The role is looked up at each call, so an image drawn after an update shows the new role. Anyone
// but an administrator gets a null image. The badge is sized by the shorter side, so it fits a
// widget that isn't square.
QImage AdminRoleIndicatorWidget::drawImage() {
  if (!m_engine->userEngine()->findUserByUserId(m_userId).isAdmin()) return QImage();
  return AdminRoleIndicatorDrawer().createImage(qMin(width(), height()), devicePixelRatioF());
}

void AdminRoleIndicatorWidget::onEngineEvent(const EngineEvent& event) {
  // The type test must come first: the cast below is valid only for a UserUpdated event.
  if (event.type() != EngineEventType::UserUpdated) return;
  const auto& updated = static_cast<const UserUpdatedEngineEvent&>(event);
  // Old and new record are compared so that a change of, say, the display name doesn't redraw the
  // badge.
  if (updated.user().userId() == m_userId && updated.user().isAdmin() != updated.oldUser().isAdmin()) refresh();
}

UserTalkingIndicatorWidget::UserTalkingIndicatorWidget(qint64 userId, qint64 roomId, ViewContext* viewContext,
                                                       QWidget* parent)
    : QWidget(parent), m_userId(userId), m_roomId(roomId), m_viewContext(viewContext) {
  // QWidget::update() has several overloads; the empty qOverload picks the one without arguments.
  // It only schedules a repaint, so a quick run of statistics can end in a single paintEvent().
  connect(m_viewContext->network(), &Network::voipStatsChanged, this, qOverload<>(&QWidget::update));
}

QSize UserTalkingIndicatorWidget::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(32, 4)); }

QSize UserTalkingIndicatorWidget::minimumSizeHint() const { return DpiInfo(this).dipToLogical(QSize(32, 4)); }

// Both early returns leave the area unpainted, which is how the meter disappears: the widget
// itself stays visible and keeps its place in the layout.
void UserTalkingIndicatorWidget::paintEvent(QPaintEvent*) {
  const CUser* user = m_viewContext->model()->userPool()->getOrCreateCUser(m_userId);
  if (!user->userIntercomSummary().roomIdsToStreamAudioTo().contains(m_roomId)) return;
  const double level =
      m_viewContext->network()->voipStats().farEndMicrophoneInfoMap().microphoneSignalLevelByUserId(m_userId);
  if (level == 0) return;
  const qreal ratio = devicePixelRatioF();
  SignalLevelBarDrawer drawer;
  drawer.setSignalLevel(level);
  // The image is drawn in device pixels and then marked with the ratio, which keeps it sharp. At a
  // ratio of 1.5 a widget of 32 by 4 gets an image of 48 by 6 pixels, painted over 32 by 4 logical
  // units.
  drawer.setImageSize(QSize(qRound(width() * ratio), qRound(height() * ratio)));
  drawer.setNumberOfSegments(SegmentCount);
  drawer.setDarkTheme(MPalette::instance(this)->isDark());
  QImage image = drawer.draw();
  image.setDevicePixelRatio(ratio);
  QPainter painter(this);
  painter.setOpacity(Opacity);
  painter.drawImage(QPoint(0, 0), image);
}

UserTypingIndicatorWidget::UserTypingIndicatorWidget(qint64 userId, qint64 roomId, ViewContext* viewContext,
                                                     QWidget* parent)
    : QWidget(parent), m_userId(userId), m_roomId(roomId), m_model(viewContext->model()) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Holds the room for the dots while there are none.
  setMinimumSize(18, 6);
  connect(m_model, &Model::modelEvent, this, &UserTypingIndicatorWidget::onModelEvent);
}

void UserTypingIndicatorWidget::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::RemoteTypingState) handle(static_cast<const RemoteTypingStateModelEvent&>(event));
}

// Acts only on a change of state: a repeated typing event finds the dots in place and leaves them
// running, and a stop event without dots does nothing.
void UserTypingIndicatorWidget::handle(const RemoteTypingStateModelEvent& event) {
  if (event.m_userId != m_userId || event.m_roomId != m_roomId) return;
  if (event.m_isTyping && m_typingIndicator.isNull()) {
    m_typingIndicator = new TypingIndicator(this);
    layout()->addWidget(m_typingIndicator);
  } else if (!event.m_isTyping && !m_typingIndicator.isNull()) {
    // Deleting the widget also takes it out of the layout and clears the QPointer, so the next
    // typing event finds null and makes new dots.
    delete m_typingIndicator.data();
  }
}

TypingIndicator* UserTypingIndicatorWidget::typingIndicator() const { return m_typingIndicator.data(); }

#include "views/user_view_kit/moc_AdminRoleIndicatorWidget.cpp"
#include "views/user_view_kit/moc_UserTalkingIndicatorWidget.cpp"
#include "views/user_view_kit/moc_UserTypingIndicatorWidget.cpp"
