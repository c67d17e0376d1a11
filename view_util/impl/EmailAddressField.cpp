#include "view_util/EmailAddressField.h"

#include "core/input_validators/EmailAddressInputValidator.h"
#include "view_util/impl/PasswordFieldTexts.h"

namespace {

// The address pattern alone lets any length through; a field must also hold to the 1 to 253
// characters that its requirements text promises (the most an address may have).
class EmailAddressFieldValidator : public EmailAddressInputValidator {
 public:
  InputValidationResult validate(const QString& text) const override {
    const InputValidationResult lengthResult = AbstractInputValidator::validate(text);
    return lengthResult.isValid() ? EmailAddressInputValidator::validate(text) : lengthResult;
  }
};

}  // namespace

EmailAddressField::EmailAddressField(QWidget* parent) : MTextField(parent) {
  setInputValidator(new EmailAddressFieldValidator());
  setLabelText(view_util_impl::PasswordFieldTexts::emailAddress());
}
