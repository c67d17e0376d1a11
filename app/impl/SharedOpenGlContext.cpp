#include "app/impl/SharedOpenGlContext.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's exported setter of the shared context, the one it uses itself when sharing is asked for
// before the application object exists.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace app_impl {

namespace {

QOpenGLContext* g_sharedContext = nullptr;

// Runs at the start of the application object's destruction, while the platform that made the
// context still exists.
void deleteSharedContext() {
  if (QOpenGLContext::globalShareContext() == g_sharedContext) qt_gl_set_global_share_context(nullptr);
  delete g_sharedContext;
  g_sharedContext = nullptr;
}

}  // namespace

void shareOpenGlContextsFromNowOn() {
  if (!QCoreApplication::instance() || QOpenGLContext::globalShareContext()) return;
  g_sharedContext = new QOpenGLContext;
  g_sharedContext->setFormat(QSurfaceFormat::defaultFormat());
  // As in Qt's own start: without OpenGL the context stays invalid and shares nothing.
  g_sharedContext->create();
  qt_gl_set_global_share_context(g_sharedContext);
  qAddPostRoutine(&deleteSharedContext);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace app_impl
