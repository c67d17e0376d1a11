#pragma once
class QWidget;

namespace screen_snipping_impl {

// Tells the user over the given window that the screens may not be captured.
void popupScreenSnippingDisabledMessage(QWidget* parent);

}  // namespace screen_snipping_impl
