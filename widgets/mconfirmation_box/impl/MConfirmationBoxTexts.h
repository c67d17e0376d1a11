#pragma once
class QString;

namespace mconfirmation_box_impl {

// "I know what I'm doing" in the display language.
const QString& iKnowWhatIAmDoing();

}  // namespace mconfirmation_box_impl
