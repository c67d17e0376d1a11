#pragma once
// How the Enter key behaves in the message editor. Application-wide section "text-message-editor".
// The number is kept as stored; readers turn it into an EnterKeyBehavior, which maps an unknown
// number to the first behaviour.
#include "config/ConfigSectionBase.h"

class TextMessageEditorConfig : public ConfigSectionBase<TextMessageEditorConfig> {
 public:
  static const QString ClassName;

  TextMessageEditorConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const TextMessageEditorConfig& other) const {
    return m_enterKeyBehavior == other.m_enterKeyBehavior;
  }
  bool operator!=(const TextMessageEditorConfig& other) const { return !(*this == other); }

  int enterKeyBehavior() const { return m_enterKeyBehavior; }
  void setEnterKeyBehavior(int value) { m_enterKeyBehavior = value; }

 private:
  int m_enterKeyBehavior = 0;
};
