#include "widgets/mconfirmation_box/impl/MConfirmationBoxTexts.h"

#include "core/internationalization/Tr.h"

namespace mconfirmation_box_impl {

const QString& iKnowWhatIAmDoing() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Ich weiß, was ich tue")},
      {Tr::English, QStringLiteral("I know what I'm doing")},
      {Tr::Spanish, QStringLiteral("Sé lo que estoy haciendo")},
      {Tr::French, QStringLiteral("Je sais ce que je fais")},
      {Tr::Hungarian, QStringLiteral("Tudom, mit csinálok")},
      {Tr::Romanian, QStringLiteral("Știu ce fac")},
      {Tr::Russian, QStringLiteral("Я знаю, что делаю")},
      {Tr::Turkish, QStringLiteral("Ne yaptığımı biliyorum")},
      {Tr::Ukrainian, QStringLiteral("Я знаю, що роблю")},
      {Tr::Chinese, QStringLiteral("我知道我在做什么")},
  });
  return tr.text();
}

}  // namespace mconfirmation_box_impl
