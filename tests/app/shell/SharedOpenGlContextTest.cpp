// The process's shared OpenGL context, on the xcb platform inside an X server of the test's own
// with Mesa's software renderer: the offscreen platform has no OpenGL to share.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QProcessEnvironment>

#include "app/impl/SharedOpenGlContext.h"
#include "support/ChildOnlyCases.h"
#include "support/XvfbServer.h"

namespace {

const char* const kOpenGlChild = "QUELDA_SHARED_GL_CHILD";
// Run by SharedOpenGlContextOnX11 below, in a child inside the X server.
const ChildOnlyCases kOpenGlCases("SharedOpenGlContextTest.*", kOpenGlChild);

TEST(SharedOpenGlContextTest, IsMadeOnceAndSharedByContextsMadeAfterIt) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "runs inside SharedOpenGlContextOnX11";
  // The process starts without it: making it loads the OpenGL driver.
  ASSERT_EQ(QOpenGLContext::globalShareContext(), nullptr);
  ASSERT_FALSE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));

  app_impl::shareOpenGlContextsFromNowOn();
  QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  ASSERT_NE(shared, nullptr);
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
  app_impl::shareOpenGlContextsFromNowOn();
  EXPECT_EQ(QOpenGLContext::globalShareContext(), shared);

  ASSERT_TRUE(shared->isValid());
  // What a video view's context does: it shares with the process's one.
  QOpenGLContext view;
  view.setShareContext(QOpenGLContext::globalShareContext());
  ASSERT_TRUE(view.create());
  EXPECT_TRUE(QOpenGLContext::areSharing(&view, shared));
}

TEST(SharedOpenGlContextOnX11, CasesPassInsideXvfb) {
  XvfbServer server;
  START_XVFB_OR_SKIP(server, "640x480x24", 0);
  QProcessEnvironment environment = server.clientEnvironment();
  environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
  expectChildCasesPass(kOpenGlChild, QStringLiteral("SharedOpenGlContextTest.*"), environment);
}

}  // namespace
