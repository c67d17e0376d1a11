/*
 * Declares translated captions, returned as references to long-lived strings.
 */
#pragma once
#include <QString>

namespace date_time_duration_impl {

const QString& msgDate();
const QString& msgTime();
const QString& msgDuration();

}  // namespace date_time_duration_impl
