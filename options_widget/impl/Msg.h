#pragma once
// The user-visible texts of the options window, in the current display language.
class QString;

namespace options_widget_impl {
namespace Msg {

const QString& resetToDefault();
const QString& revert();
const QString& unsavedChanges();
const QString& youHaveUnsavedChangesInTheFollowingOptionPages();
const QString& doYouWantToSaveTheChanges();

}  // namespace Msg
}  // namespace options_widget_impl
