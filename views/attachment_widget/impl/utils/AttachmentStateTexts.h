#pragma once
#include <QString>

#include "views/attachment_widget/impl/utils/AttachmentStateEx.h"

class DownloadFailure;

namespace attachment_widget_impl {

// The translated text of a state that has one, without its closing character; null for the ready
// and downloaded states, which show the file size.
QString attachmentStateText(AttachmentStateEx state);
// Why a download failed, as a sentence of its own; null for no failure.
QString downloadFailureText(const DownloadFailure& failure);

}  // namespace attachment_widget_impl
