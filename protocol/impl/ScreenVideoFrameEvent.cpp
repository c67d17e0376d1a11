#include "protocol/ScreenVideoFrameEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

ScreenVideoFrameEvent::ScreenVideoFrameEvent() : NetworkMessage(NetworkMessageType::ScreenVideoFrameEvent, true) {}

ScreenVideoFrameEvent::ScreenVideoFrameEvent(long long roomId, long long screenPublisherUserId,
                                             const QByteArray& screenVideoFrameData)
    : NetworkMessage(NetworkMessageType::ScreenVideoFrameEvent, false),
      m_roomId(roomId),
      m_screenPublisherUserId(screenPublisherUserId),
      m_screenVideoFrameData(screenVideoFrameData) {}

ArgList ScreenVideoFrameEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_roomId);
  args.appendInt64(m_screenPublisherUserId);
  args.appendByteArray(m_screenVideoFrameData);
  return args;
}

ScreenVideoFrameEvent ScreenVideoFrameEvent::fromArgs(const ArgList& args) {
  long long roomId = 0;
  long long screenPublisherUserId = 0;
  QByteArray screenVideoFrameData;
  if (!args.getInt64(0, &roomId) || !args.getInt64(1, &screenPublisherUserId) ||
      !args.getByteArray(2, &screenVideoFrameData)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ScreenVideoFrameEvent();
  }
  return ScreenVideoFrameEvent(roomId, screenPublisherUserId, screenVideoFrameData);
}

QString ScreenVideoFrameEvent::toString() const {
  ToStringHelper helper(QStringLiteral("ScreenVideoFrameEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_screenPublisherUserId"), m_screenPublisherUserId);
  helper.append(QStringLiteral("m_screenVideoFrameData.length()"), m_screenVideoFrameData.length());
  return helper.toString();
}
