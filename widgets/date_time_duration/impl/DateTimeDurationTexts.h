#pragma once
#include <QString>

namespace date_time_duration_impl {

const QString& msgDate();
const QString& msgTime();
const QString& msgDuration();
// English in every display language.
const QString& msgDatePicker();

}  // namespace date_time_duration_impl
