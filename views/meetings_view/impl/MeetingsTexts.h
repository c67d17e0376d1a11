#pragma once
// The meetings view's texts in the display language.
#include <QString>

namespace meetings_view_impl {
namespace Msg {

const QString& roomPrefix();
const QString& timePrefix();

}  // namespace Msg
}  // namespace meetings_view_impl
