#pragma once
// Registers a component's compiled-in resources (the .qrc files of its RESOURCES) before their first
// use. They live in the component's static library, whose resource object the linker takes into a
// program only when something refers to its registration function; so the code that reads them
// refers to it, and registers the set once:
//
//   QUELDA_RESOURCES(options_dialog);   // outside every namespace; the .qrc file's base name
//   ...
//   ensure_options_dialog_resources();  // before the first ":/options_dialog/..." path is read
#include <QtGlobal>

// Runs registerResources once per program. Callers that come at the same time, from any threads,
// return only once it has run, so none of them reads a path before the set is there.
template <int (*registerResources)()>
void ensureResourcesRegistered() {
  static const int registered = registerResources();
  Q_UNUSED(registered);
}

// Declares the registration function rcc made for <name>.qrc, as Q_INIT_RESOURCE does, and defines
// ensure_<name>_resources(). Like Q_INIT_RESOURCE, it must stand outside every namespace: rcc's
// function is global, and a declaration inside a namespace names another function. The reference
// from the global namespace turns that mistake into a compile error instead of a missing symbol.
#define QUELDA_RESOURCES(name)                                                            \
  int QT_MANGLE_NAMESPACE(qInitResources_##name)();                                       \
  static void ensure_##name##_resources() {                                               \
    ::ensureResourcesRegistered<&::QT_MANGLE_NAMESPACE(qInitResources_##name)>();         \
  }                                                                                       \
  static_assert(true, "QUELDA_RESOURCES(" #name ") is followed by a semicolon")
