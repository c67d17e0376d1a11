#include "network_util/NetworkUtil.h"

#include <gtest/gtest.h>

#include <QNetworkRequest>

TEST(NetworkUtilTest, RequestWithoutId) {
  const QNetworkRequest request;
  EXPECT_FALSE(NetworkUtil::hasNetworkRequestId(request));
  EXPECT_EQ(NetworkUtil::networkRequestId(request), 0);
}

TEST(NetworkUtilTest, IdsFollowEachOtherAndWrapAfter65535) {
  QNetworkRequest first;
  QNetworkRequest second;
  NetworkUtil::setNetworkRequestId(&first);
  NetworkUtil::setNetworkRequestId(&second);
  ASSERT_TRUE(NetworkUtil::hasNetworkRequestId(first));
  EXPECT_EQ(NetworkUtil::networkRequestId(second), (NetworkUtil::networkRequestId(first) + 1) % 65536);

  QNetworkRequest request;
  int previous = NetworkUtil::networkRequestId(second);
  bool wrapped = false;
  for (int i = 0; i < 65536 && !wrapped; ++i) {
    NetworkUtil::setNetworkRequestId(&request);
    const int id = NetworkUtil::networkRequestId(request);
    ASSERT_GE(id, 0);
    ASSERT_LE(id, 65535);
    if (previous == 65535) {
      EXPECT_EQ(id, 0);
      EXPECT_TRUE(NetworkUtil::hasNetworkRequestId(request));
      wrapped = true;
    } else {
      ASSERT_EQ(id, previous + 1);
    }
    previous = id;
  }
  EXPECT_TRUE(wrapped);
}
