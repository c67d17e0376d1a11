#pragma once
// The meetings view's texts in the display language.
#include <QString>

namespace meetings_view_impl {
namespace Msg {

const QString& roomPrefix();
const QString& timePrefix();
const QString& roomsPrefix();
const QString& allRooms();
const QString& selectDate();
const QString& meetings();

}  // namespace Msg
}  // namespace meetings_view_impl
