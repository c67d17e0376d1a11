/*
 * Creates the concrete style behind the public type around a base style.
 */
#include "look/mstyle/MStyle.h"

#include "look/mstyle/impl/MStyleImpl.h"

MStyle* MStyle::createInstance(QStyle* baseStyle) { return new mstyle_impl::MStyleImpl(baseStyle); }

MStyle::MStyle(QStyle* baseStyle) : QProxyStyle(baseStyle) {}
