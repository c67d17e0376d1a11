/*
 * Builds the menu action from the update glyph and translated label, and hides it outside the web
 * build; UpdateCheckerImpl connects its trigger to the actual check.
 */
#include "app/update_checker/impl/CheckForUpdatesAction.h"

#include "app/update_checker/impl/Msg.h"
#include "look/Glyphs.h"

namespace update_checker_impl {

CheckForUpdatesAction::CheckForUpdatesAction(AppContext* ctx, bool isWebBuild, QObject* parent)
    : MAction(Glyphs::update(), Msg::checkForUpdates(), parent), m_ctx(ctx) {
  if (!isWebBuild) {
    setVisible(false);
  }
}

CheckForUpdatesAction::~CheckForUpdatesAction() = default;

}  // namespace update_checker_impl

#include "app/update_checker/impl/moc_CheckForUpdatesAction.cpp"
