/*
 * Checks the messages that look up users by id, search users and ask whether a user name is free,
 * each as a request and a response. One table of samples goes through the shared family check. The
 * other tests build argument lists by hand and compare what the readers return, what the messages
 * print and what gets logged. A refused list shows up as a null message rather than an exception.
 */
#include "protocol/IsUserNameAvailableRequest.h"
#include "protocol/IsUserNameAvailableResponse.h"
#include "protocol/SearchUserRequest.h"
#include "protocol/SearchUserResponse.h"
#include "protocol/UsersByUserIdsRequest.h"
#include "protocol/UsersByUserIdsResponse.h"
#include "protocol/impl/UserSerializer.h"

#include "core/serialization/ArgList.h"

#include "MessageTableChecks.h"
#include "RecordSamples.h"
#include "support/LogCapture.h"

#include <QSharedPointer>

#include <gtest/gtest.h>

using namespace protocol_test;

namespace {

std::vector<MessageSample> userQuerySamples() {
  return {
      {std::make_shared<UsersByUserIdsRequest>(51, FlatSet<long long>{4, 9}), 2},
      {std::make_shared<UsersByUserIdsResponse>(52, UserSet({sampleUser(9), sampleUser(4)})), 2},
      {std::make_shared<SearchUserRequest>(53, QStringLiteral("ann")), 2},
      {std::make_shared<SearchUserResponse>(54, UserList({sampleUser(9), sampleUser(4)})), 2},
      {std::make_shared<IsUserNameAvailableRequest>(55, QStringLiteral("new.user")), 2},
      {std::make_shared<IsUserNameAvailableResponse>(56, true), 2},
  };
}

// Puts the Int32 request id first and then one ByteArray argument per list entry, so {users} with
// id 6 gives two arguments: 6 and the user bytes.
ArgList requestArgsOf(int requestId, const QList<QByteArray>& byteArrays) {
  ArgList args;
  args.appendInt32(requestId);
  for (const QByteArray& bytes : byteArrays) args.appendByteArray(bytes);
  return args;
}

}  // namespace

TEST(UserQueryMessagesTest, EveryMessageRoundTripsAndRefusesDamagedLists) { checkFamily(userQuerySamples()); }

TEST(UserQueryMessagesTest, ReadersOfIdsAndUsers) {
  ArgList ids;
  ids.appendInt32(3);
  // The 9 is sent twice and out of order; the set keeps one of each in ascending order, so both
  // the getter and the text give 4,9.
  ids.appendInt64List(QList<long long>{9, 4, 9});
  const UsersByUserIdsRequest request = UsersByUserIdsRequest::fromArgs(ids);
  EXPECT_EQ(request.requestId(), 3);
  EXPECT_EQ(request.userIds(), (FlatSet<long long>{4, 9}));
  EXPECT_EQ(request.toString(), QStringLiteral("UsersByUserIdsRequest[requestId()=3, m_userIds={4,9}]"));

  // The response is accepted with one byte array after the id and with two; when they are empty,
  // both forms mean no error and no users, not a null response.
  for (const ArgList& args : {requestArgsOf(6, {QByteArray()}), requestArgsOf(6, {QByteArray(), QByteArray()})}) {
    const UsersByUserIdsResponse read = UsersByUserIdsResponse::fromArgs(args);
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read.requestId(), 6);
    EXPECT_FALSE(read.error().hasError());
    EXPECT_TRUE(read.users().isEmpty());
  }

  // The set orders by id; the search keeps the server's order.
  const QByteArray users = protocol_impl::UserSerializer::toByteArray(QList<User>{sampleUser(9), sampleUser(4)});
  EXPECT_EQ(UsersByUserIdsResponse::fromArgs(requestArgsOf(6, {users})).users().users(),
            (QList<User>{sampleUser(4), sampleUser(9)}));
  EXPECT_EQ(SearchUserResponse::fromArgs(requestArgsOf(6, {users})).foundUsers().users(),
            (QList<User>{sampleUser(9), sampleUser(4)}));

  // A broken user list refuses the response, after the user reader's own line.
  LogCapture log;
  // Cutting the final byte leaves the request id intact and breaks just the nested user list, so
  // the refusal has to come from the inner failure being passed up.
  EXPECT_TRUE(SearchUserResponse::fromArgs(requestArgsOf(6, {users.left(users.size() - 1)})).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot create ArgList from QByteArray"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
}

// Sends a user that does carry a hash through bytes and back. It checks the end result, so it
// holds whether the writer or the reader drops the hash.
TEST(UserQueryMessagesTest, UsersReadFromTheWireHoldNoPasswordHash) {
  const QString hash = User::passwordHash(QStringLiteral("s3cret"));
  const User withHash(4, QStringLiteral("ann"), hash, UserStatus::Active, false, UserProperties(), 1, 2);
  // Starts before the first decode, so the loop at the end sees the log lines of both round trips.
  LogCapture log;
  const std::unique_ptr<NetworkMessage> read(
      NetworkMessage::createFromByteArray(SearchUserResponse(1, UserList({withHash})).toByteArray(false)));
  ASSERT_NE(read, nullptr);
  // The cast is unchecked and relies on the factory turning these bytes back into the message type
  // that wrote them.
  const auto& response = static_cast<const SearchUserResponse&>(*read);
  ASSERT_EQ(response.foundUsers().size(), 1);
  EXPECT_TRUE(response.foundUsers().users().at(0).passwordHash().isEmpty());
  const std::unique_ptr<NetworkMessage> byIds(
      NetworkMessage::createFromByteArray(UsersByUserIdsResponse(1, UserSet({withHash})).toByteArray(false)));
  ASSERT_NE(byIds, nullptr);
  EXPECT_TRUE(static_cast<const UsersByUserIdsResponse&>(*byIds).users().findByUserId(4).passwordHash().isEmpty());
  EXPECT_FALSE(byIds->toString().contains(hash));
  for (const QString& line : log.messages()) EXPECT_FALSE(line.contains(hash));
}

TEST(UserQueryMessagesTest, AvailabilityAndSearchTexts) {
  ArgList available;
  available.appendInt32(5);
  available.appendBool(true);
  const IsUserNameAvailableResponse read = IsUserNameAvailableResponse::fromArgs(available);
  EXPECT_TRUE(read.isUserNameAvailable());
  EXPECT_FALSE(read.error().hasError());
  // The error part comes from ResponseError itself, so its wording can change without breaking
  // this line.
  EXPECT_EQ(read.toString(), QStringLiteral("IsUserNameAvailableResponse[m_requestId=5, m_error=") +
                                 ResponseError().toString() + ", m_isUserNameAvailable=true]");
  // A byte array between the id and the Bool makes this reader refuse the list even when it is
  // empty, unlike UsersByUserIdsResponse, which takes a second one.
  ArgList withError;
  withError.appendInt32(5);
  withError.appendByteArray(QByteArray());
  withError.appendBool(true);
  LogCapture log;
  EXPECT_TRUE(IsUserNameAvailableResponse::fromArgs(withError).isNull());

  EXPECT_EQ(SearchUserRequest(4, QStringLiteral("ann")).toString(),
            QStringLiteral("SearchUserRequest[m_searchPhrase=ann]"));
  EXPECT_EQ(SearchUserRequest().toString(), QStringLiteral("SearchUserRequest[Null]"));
  EXPECT_EQ(IsUserNameAvailableRequest(4, QStringLiteral("bob")).toString(),
            QStringLiteral("IsUserNameAvailableRequest[m_userName=bob]"));
  // The search response prints how many users it found, while the by-ids response below prints the
  // whole set.
  EXPECT_TRUE(
      SearchUserResponse(4, UserList({sampleUser(1), sampleUser(2)})).toString().endsWith("m_foundUsers.size()=2]"));
  EXPECT_TRUE(UsersByUserIdsResponse(4, UserSet({sampleUser(1)}))
                  .toString()
                  .endsWith(QStringLiteral("m_users=") + UserSet({sampleUser(1)}).toString() + "]"));

  // The list holds raw pointers that the loop body deletes. The check is an EXPECT so that a
  // failure still reaches the delete; an ASSERT would return and leak the rest. Deleting through
  // the base pointer needs a virtual destructor in Request.
  for (const Request* request :
       std::initializer_list<const Request*>{new UsersByUserIdsRequest(1, {}), new SearchUserRequest(2, QString()),
                                             new IsUserNameAvailableRequest(3, QString())}) {
    EXPECT_TRUE(NetworkMessage::createErrorResponse(*request, ResponseError(QStringLiteral("x"))).isNull());
    delete request;
  }
}
