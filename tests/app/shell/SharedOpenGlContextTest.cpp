#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QOpenGLContext>

#include "app/impl/SharedOpenGlContext.h"

namespace {

TEST(SharedOpenGlContextTest, IsMadeOnceAndSharedByContextsMadeAfterIt) {
  // The process starts without it: making it loads the OpenGL driver.
  ASSERT_EQ(QOpenGLContext::globalShareContext(), nullptr);
  ASSERT_FALSE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));

  app_impl::shareOpenGlContextsFromNowOn();
  QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  ASSERT_NE(shared, nullptr);
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
  app_impl::shareOpenGlContextsFromNowOn();
  EXPECT_EQ(QOpenGLContext::globalShareContext(), shared);

  if (!shared->isValid()) GTEST_SKIP() << "no OpenGL on this platform: nothing to share";
  // What a video view's context does: it shares with the process's one.
  QOpenGLContext view;
  view.setShareContext(QOpenGLContext::globalShareContext());
  ASSERT_TRUE(view.create());
  EXPECT_TRUE(QOpenGLContext::areSharing(&view, shared));
}

}  // namespace
