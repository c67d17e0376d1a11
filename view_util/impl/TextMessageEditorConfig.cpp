/*
 * A configuration section with a single value, the Enter key behaviour, stored as a 32-bit integer
 * option.
 */
#include "view_util/TextMessageEditorConfig.h"

namespace {
const QString kEnterKeyBehaviorKey = QStringLiteral("m_enterKeyBehavior");
}  // namespace

const QString TextMessageEditorConfig::ClassName = QStringLiteral("TextMessageEditorConfig");

TextMessageEditorConfig::TextMessageEditorConfig() : ConfigSectionBase(QStringLiteral("text-message-editor")) {
  // Reading empty options sets the default, so the 0 is written down only in fromOpts().
  fromOpts(Opts());
}

Opts TextMessageEditorConfig::toOpts() const {
  Opts opts;
  opts.putInt32(kEnterKeyBehaviorKey, m_enterKeyBehavior);
  return opts;
}

void TextMessageEditorConfig::fromOpts(const Opts& opts) { m_enterKeyBehavior = opts.getInt32(kEnterKeyBehaviorKey, 0); }

bool TextMessageEditorConfig::onSubclassEquals(const ConfigSection& other) const {
  // The cast is unchecked: other must already be known to be of this class.
  return *this == static_cast<const TextMessageEditorConfig&>(other);
}
