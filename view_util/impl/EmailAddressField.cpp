#include "view_util/EmailAddressField.h"

#include "core/input_validators/EmailAddressInputValidator.h"
#include "view_util/impl/PasswordFieldTexts.h"

EmailAddressField::EmailAddressField(QWidget* parent) : MTextField(parent) {
  setInputValidator(new EmailAddressInputValidator());
  setLabelText(view_util_impl::PasswordFieldTexts::emailAddress());
}
