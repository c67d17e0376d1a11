#pragma once
#include <QString>

#include "views/attachment_widget/impl/utils/AttachmentStateEx.h"

namespace attachment_widget_impl {

// The translated text of a state that has one, without its closing character; null for the ready
// and downloaded states, which show the file size.
QString attachmentStateText(AttachmentStateEx state);

}  // namespace attachment_widget_impl
