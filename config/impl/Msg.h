#pragma once
// The user-visible texts of the settings component, in the current display language.
class QString;

namespace application_config_core_impl {
namespace Msg {

const QString& useEnglishLetters();
const QString& removeExtraSpaces();
const QString& thisProfileNameIsAlreadyTaken();
const QString& profileNameMustBeUnique();
const QString& profileNameCannotBeAPath();

}  // namespace Msg
}  // namespace application_config_core_impl
