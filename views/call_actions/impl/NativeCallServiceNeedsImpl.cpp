/*
 * Gives the native call service the name and picture of a call participant. The user and the
 * stored picture are looked up in the engine at each call, and nothing is cached here. Whenever no
 * decoded picture is at hand, a placeholder drawn from the display name takes its place, so a
 * known user is never held up by the decoding.
 */
#include "views/call_actions/impl/NativeCallServiceNeedsImpl.h"

#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <cmath>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "model_types/UserPicture.h"
#include "view_util/PlaceholderDrawer.h"
#include "view_util/ViewContext.h"
#include "views/user_picture_kit/DecodedUserPictures.h"

namespace call_actions_impl {

NativeCallServiceNeedsImpl::NativeCallServiceNeedsImpl(ViewContext* viewContext, QObject* parent)
    : NativeCallServiceNeeds(parent), m_viewContext(viewContext) {}

CallParticipantInfo NativeCallServiceNeedsImpl::callParticipantInfo(qint64 userId) const {
  Engine* engine = m_viewContext->model()->engine();
  const User user = engine->userEngine()->findUserByUserId(userId);
  // An unknown user is logged and yields a default-constructed info, without the user id.
  if (user.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(userId);
    return CallParticipantInfo();
  }
  QImage picture;
  const UserPicture stored = engine->userPictureEngine()->findUserPictureByUserId(userId);
  if (!stored.imageData().isEmpty()) {
    // Decoded aside, once for every call and every view that shows the same bytes: the placeholder
    // stands in until it is.
    const DecodedUserPictures::Outcome decoded = DecodedUserPictures::decodeAside(stored.imageData());
    // Only a refusal is logged; a picture still being decoded is no error.
    if (decoded.state == DecodedUserPictures::State::Refused) qCritical() << "QImage::fromData failed";
    picture = decoded.image;
  }
  // Reached with a null picture when none is stored, or when the decoding gave no image.
  if (picture.isNull()) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    // Drawn in device pixels for a side of 200 logical ones: a ratio of 1.5 gives 300 pixels, and
    // setting the ratio on the image brings it back to 200.
    const int side = int(std::lround(200 * ratio));
    picture = PlaceholderDrawer::draw(user.displayName(), QSize(side, side), QImage());
    picture.setDevicePixelRatio(ratio);
  }
  return CallParticipantInfo(userId, user.displayName(), picture);
}

}  // namespace call_actions_impl

#include "views/call_actions/impl/moc_NativeCallServiceNeedsImpl.cpp"
