/*
 * Holds the translations of a single text and returns the one in use.
 */
#include "widgets/mconfirmation_box/impl/MConfirmationBoxTexts.h"

#include "core/internationalization/Tr.h"

namespace mconfirmation_box_impl {

const QString& iKnowWhatIAmDoing() {
  // Static, so the table is built once, on the first call, and still exists after the return,
  // which matters because the caller gets a reference and not a copy.
  static const Tr tr({.de = "Ich weiß, was ich tue",
                      .en = "I know what I'm doing",
                      .es = "Sé lo que estoy haciendo",
                      .fr = "Je sais ce que je fais",
                      .hu = "Tudom, mit csinálok",
                      .ro = "Știu ce fac",
                      .ru = "Я знаю, что делаю",
                      .tr = "Ne yaptığımı biliyorum",
                      .uk = "Я знаю, що роблю",
                      .zh = "我知道我在做什么"});
  return tr.text();
}

}  // namespace mconfirmation_box_impl
