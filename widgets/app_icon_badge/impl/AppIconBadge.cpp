/*
 * Passes each number on to the Linux implementation, a child object destroyed together with the
 * badge.
 */
#include "widgets/app_icon_badge/AppIconBadge.h"

#include "widgets/app_icon_badge/impl/AppIconBadgeLinux.h"

AppIconBadge::AppIconBadge(QWidget* widget, QObject* parent)
    : QObject(parent), m_impl(new app_icon_badge_impl::AppIconBadgeLinux(widget, this)) {}

void AppIconBadge::setNumber(int number) {
  m_impl->setNumber(number);
}
