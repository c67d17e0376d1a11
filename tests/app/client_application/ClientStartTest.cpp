// What the client's start, before its application object exists, leaves in force for the whole run.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QProcessEnvironment>

#include "support/ChildOnlyCases.h"
#include "support/XvfbServer.h"
#include "views/emoticons/EmoticonConfig.h"

namespace {

const char* const kFirstThingChild = "QUELDA_CLIENT_START_FIRST_THING_CHILD";
// Run by the cases below in a child of their own, before its event loop has ever turned: nothing
// that the client makes later, its first window included, has run there yet.
const ChildOnlyCases kFirstThingCases("ClientStartFirstThing.*", kFirstThingChild);
// Set for a child inside an X server, whose OpenGL works.
const char* const kRealOpenGl = "QUELDA_CLIENT_START_REAL_OPENGL";

}  // namespace

TEST(ClientStartTest, EmoticonsAreDrawnWithTheColourEmojiFont) {
  EXPECT_EQ(EmoticonConfig::instance()->emoticonsSource(), EmoticonConfig::EmojiFont);
}

// Asked for before the application object exists, sharing makes Qt build the process's shared
// context with it; asked for later, there would be none yet.
TEST(ClientStartFirstThing, OpenGlContextsShareWithTheOneMadeWithTheApplicationObject) {
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
  QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  ASSERT_NE(shared, nullptr);
  // Only a platform with OpenGL makes a context that works: the offscreen one has none to share.
  if (qEnvironmentVariableIsEmpty(kRealOpenGl)) return;
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  ASSERT_TRUE(shared->isValid());
  // What a video view's context does: it shares with the process's one.
  QOpenGLContext view;
  view.setShareContext(QOpenGLContext::globalShareContext());
  ASSERT_TRUE(view.create());
  EXPECT_TRUE(QOpenGLContext::areSharing(&view, shared));
}

TEST(ClientStartTest, OpenGlSharingIsOnFromTheApplicationObject) {
  expectChildCasesPass(kFirstThingChild, QStringLiteral("ClientStartFirstThing.*"));
}

// Inside an X server of the test's own with Mesa's software renderer: the contexts really share.
TEST(ClientStartTest, OpenGlContextsShareOnX11) {
  XvfbServer server;
  START_XVFB_OR_SKIP(server, "640x480x24", 0);
  QProcessEnvironment environment = server.clientEnvironment();
  environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
  environment.insert(QString::fromLatin1(kRealOpenGl), QStringLiteral("1"));
  expectChildCasesPass(kFirstThingChild, QStringLiteral("ClientStartFirstThing.*"), environment);
}
