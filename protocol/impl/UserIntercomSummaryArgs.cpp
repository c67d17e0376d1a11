/*
 * Converts one user's intercom summary to and from five consecutive arguments, so that the
 * messages using it share a single layout.
 */
#include "protocol/impl/UserIntercomSummaryArgs.h"

#include "core/prime/FlatSet.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/UserIntercomSummary.h"

namespace protocol_impl {

void UserIntercomSummaryArgs::append(const UserIntercomSummary& summary, ArgList* args) {
  // The four lists have the same argument type, so swapping two of them on one side would raise no
  // read error and would silently exchange routes.
  args->appendInt64(summary.userId());
  args->appendInt64List(summary.roomIdsToReceiveAudioFrom());
  args->appendInt64List(summary.roomIdsToStreamAudioTo());
  args->appendInt64List(summary.roomIdsToReceiveCameraFrom());
  args->appendInt64List(summary.roomIdsToStreamCameraTo());
}

UserIntercomSummary UserIntercomSummaryArgs::next(ArgReader* reader) {
  const long long userId = reader->nextInt64();
  // Each list is read in a statement of its own, which fixes the order; nested in the constructor
  // call below, the reads could run in any order.
  const FlatSet<long long> receiveAudioFrom(reader->nextInt64List());
  const FlatSet<long long> streamAudioTo(reader->nextInt64List());
  const FlatSet<long long> receiveCameraFrom(reader->nextInt64List());
  const FlatSet<long long> streamCameraTo(reader->nextInt64List());
  return UserIntercomSummary(userId, receiveAudioFrom, streamAudioTo, receiveCameraFrom, streamCameraTo);
}

}  // namespace protocol_impl
