/*
 * Announces the current intercom summary of one user. The shared summary helper writes the five
 * arguments straight into the list, with no request id before them, and the same helper reads them
 * back. A failed read is logged and gives a null event.
 */
#include "protocol/UserIntercomSummaryUpdatedEvent.h"

#include "protocol/impl/UserIntercomSummaryArgs.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

using protocol_impl::UserIntercomSummaryArgs;

UserIntercomSummaryUpdatedEvent::UserIntercomSummaryUpdatedEvent()
    : NetworkMessage(NetworkMessageType::UserIntercomSummaryUpdatedEvent, true) {}

// False marks the event as not null, independently of whether the summary inside it is empty.
UserIntercomSummaryUpdatedEvent::UserIntercomSummaryUpdatedEvent(const UserIntercomSummary& userIntercomSummary)
    : NetworkMessage(NetworkMessageType::UserIntercomSummaryUpdatedEvent, false),
      m_userIntercomSummary(userIntercomSummary) {}

ArgList UserIntercomSummaryUpdatedEvent::toArgs() const {
  ArgList args;
  // The summary starts at position 0. An argument put before it would have to be consumed in
  // fromArgs before next() is called.
  UserIntercomSummaryArgs::append(m_userIntercomSummary, &args);
  return args;
}

UserIntercomSummaryUpdatedEvent UserIntercomSummaryUpdatedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const UserIntercomSummary summary = UserIntercomSummaryArgs::next(&reader);
  // next() returns a summary object even when a read failed, so the summary may be used only after
  // this check.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserIntercomSummaryUpdatedEvent();
  }
  return UserIntercomSummaryUpdatedEvent(summary);
}

QString UserIntercomSummaryUpdatedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("UserIntercomSummaryUpdatedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userIntercomSummary.toString()"), m_userIntercomSummary.toString());
  return helper.toString();
}
