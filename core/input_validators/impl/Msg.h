/*
 * Declares functions that pick a stored text by language at the call and return a reference to it.
 * QString is just forward-declared, so a file that uses the result must include QString itself.
 * Texts that mention length limits contain markers which the caller fills in with arg, minimum
 * first.
 */
#pragma once
// The user-visible texts of the validators, in the current display language.
class QString;

namespace input_validators_impl {
namespace Msg {

const QString& mustBeMinCharactersLong();
const QString& mustBeMaxCharactersLong();
const QString& mustBeFromToCharactersLong();
const QString& invalidEmailAddressFormat();
const QString& fileNameRequirements();
const QString& multipleConsecutiveDots();
const QString& useOnlyHostNameCharacters();
const QString& noDotsAtHostNameBeginning();
const QString& noDotsAtHostNameEnd();
const QString& useNumbersOnly();
const QString& portNumberRange();
const QString& useAsciiPrintableCharactersOnly();
const QString& userNameRequirements();
const QString& useLatinLettersNumbersAndSpecialCharacters();
const QString& strength();
const QString& passwordRequirements();
const QString& unacceptable();
const QString& veryWeak();
const QString& weak();
const QString& reasonable();
const QString& strong();
const QString& veryStrong();

}  // namespace Msg
}  // namespace input_validators_impl
