#pragma once
// One user's intercom routes as the intercom messages write them: five arguments inline in the
// message's own list (the user id, then the four room-id sets as Int64Lists), never nested and
// never with the null flag.
class ArgList;
class ArgReader;
class UserIntercomSummary;

namespace protocol_impl {

class UserIntercomSummaryArgs {
 public:
  UserIntercomSummaryArgs() = delete;

  static void append(const UserIntercomSummary& summary, ArgList* args);
  // Reads the next five arguments. Each list becomes a set, sorted and without repetitions, so
  // the sender's order does not matter; the summary read is never null. The caller checks the
  // reader's error.
  static UserIntercomSummary next(ArgReader* reader);
};

}  // namespace protocol_impl
