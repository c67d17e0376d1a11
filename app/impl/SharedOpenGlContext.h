#pragma once
// The OpenGL context that every other one of the process shares its resources with, so that a
// video view keeps its textures when it moves to another window. Qt makes it while the
// application object is built when asked to before, which loads the OpenGL driver (with a
// software renderer, a compiler) before the first window can show; the client makes it once its
// first window has been drawn instead.
namespace app_impl {

// Makes the shared context and switches sharing on; later calls keep the first context. Views
// that make an OpenGL context before this call simply share nothing, as without sharing.
void shareOpenGlContextsFromNowOn();

}  // namespace app_impl
