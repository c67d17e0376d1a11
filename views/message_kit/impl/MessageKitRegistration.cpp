/*
 * Hooks the kit's unread counter into the shell: a factory lambda is stored in ShellPlugins, and
 * what it makes is an adapter that forwards the shell's indicator interface to the kit's own
 * indicator, which it holds as a child. The factory has to be registered before the shell asks for
 * an indicator.
 */
#include "views/message_kit/MessageKitRegistration.h"

#include "view_util/shell_plugins/ShellPlugins.h"
#include "view_util/shell_plugins/UnreadTextMessagesCountIndicator.h"
#include "views/message_kit/UnreadTextMessagesCount.h"

namespace text_message_view_kit_impl {

namespace {

// The shell's view of the all-rooms counter.
class ShellUnreadCountIndicator : public ::UnreadTextMessagesCountIndicator {
 public:
  ShellUnreadCountIndicator(Model* model, QObject* parent)
      : ::UnreadTextMessagesCountIndicator(parent),
        m_indicator(new text_message_view_kit::UnreadTextMessagesCountIndicator(model, this)) {
    // Passes on a change of the inner indicator as the adapter's own signal, so a listener that
    // knows just the shell's type can tell when to fetch image() again.
    connect(m_indicator, &text_message_view_kit::UnreadTextMessagesCountIndicator::changed, this,
            &::UnreadTextMessagesCountIndicator::changed);
  }

  void setStrokeSize(int size) override { m_indicator->setStrokeSize(size); }
  void setShadowSize(int size) override { m_indicator->setShadowSize(size); }
  QImage image() const override { return m_indicator->image(); }

 private:
  text_message_view_kit::UnreadTextMessagesCountIndicator* m_indicator;
};

}  // namespace

}  // namespace text_message_view_kit_impl

void text_message_view_kit::registerUnreadCountIndicatorInShell() {
  ShellPlugins::instance().unreadTextMessagesCountIndicator = [](Model* model, QObject* parent) {
    return static_cast<::UnreadTextMessagesCountIndicator*>(
        new text_message_view_kit_impl::ShellUnreadCountIndicator(model, parent));
  };
}
