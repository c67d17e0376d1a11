#include "views/call_actions/impl/NativeCallServiceNeedsImpl.h"

#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <cmath>

#include "core/safe_picture/SafePicture.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "model_types/UserPicture.h"
#include "view_util/PlaceholderDrawer.h"
#include "view_util/ViewContext.h"

namespace call_actions_impl {

NativeCallServiceNeedsImpl::NativeCallServiceNeedsImpl(ViewContext* viewContext, QObject* parent)
    : NativeCallServiceNeeds(parent), m_viewContext(viewContext) {}

CallParticipantInfo NativeCallServiceNeedsImpl::callParticipantInfo(qint64 userId) const {
  Engine* engine = m_viewContext->model()->engine();
  const User user = engine->userEngine()->findUserByUserId(userId);
  if (user.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(userId);
    return CallParticipantInfo();
  }
  QImage picture;
  const UserPicture stored = engine->userPictureEngine()->findUserPictureByUserId(userId);
  if (!stored.imageData().isEmpty()) {
    picture = SafePicture::fromData(stored.imageData()).read();
    if (picture.isNull()) qCritical() << "QImage::fromData failed";
  }
  if (picture.isNull()) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    const int side = int(std::lround(200 * ratio));
    picture = PlaceholderDrawer::draw(user.displayName(), QSize(side, side), QImage());
    picture.setDevicePixelRatio(ratio);
  }
  return CallParticipantInfo(userId, user.displayName(), picture);
}

}  // namespace call_actions_impl

#include "views/call_actions/impl/moc_NativeCallServiceNeedsImpl.cpp"
