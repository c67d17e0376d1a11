/*
 * Describes a stack frame as text, either as the short line of a stack dump or as a full listing
 * of its fields. Both use the same padded hex form for addresses.
 */
#include "core/execution_monitor/StackFrame.h"

#include <cstdint>

// A frame built here counts as non-null even when the address is null and the names are empty.
StackFrame::StackFrame(void* address, QString const& functionName, QString const& moduleName,
                       QString const& sourceFileName, int sourceLineNumber)
    : m_isNull(false),
      m_address(address),
      m_functionName(functionName),
      m_moduleName(moduleName),
      m_sourceFileName(sourceFileName),
      m_sourceLineNumber(sourceLineNumber) {}

QString StackFrame::addressToHex(void const* address) {
  const quint64 value = quint64(reinterpret_cast<std::uintptr_t>(address));
  // Only pads, never cuts: 0x1234 becomes 0x00001234, and 0x7f0012345678 becomes
  // 0x00007f0012345678.
  const int digits = value < (quint64(1) << 32) ? 8 : 16;
  return QStringLiteral("0x") + QString::number(value, 16).rightJustified(digits, QLatin1Char('0'));
}

// With module "libx.so", no function name, address 0x1234 and no source file, the line reads
// "libx.so - 0x00001234()".
QString StackFrame::displayText() const {
  QString text;
  if (!m_moduleName.isEmpty()) {
    text += m_moduleName + QStringLiteral(" - ");
  }
  if (!m_functionName.isEmpty()) {
    text += m_functionName;
  } else {
    text += addressToHex(m_address) + QStringLiteral("()");
  }
  // The line number means something only with a source file, so a frame without one does not show
  // a misleading 0.
  if (!m_sourceFileName.isEmpty()) {
    text += QStringLiteral(", line: ") + QString::number(m_sourceLineNumber);
  }
  return text;
}

QString StackFrame::toString() const {
  if (m_isNull) {
    return QStringLiteral("StackFrame[Null]");
  }
  const auto quoted = [](QString const& text) { return QLatin1Char('"') + text + QLatin1Char('"'); };
  return QStringLiteral("StackFrame[m_address=") + addressToHex(m_address) +
         QStringLiteral(", m_functionName=") + quoted(m_functionName) +
         QStringLiteral(", m_moduleName=") + quoted(m_moduleName) +
         QStringLiteral(", m_sourceFileName=") + quoted(m_sourceFileName) +
         QStringLiteral(", m_sourceLineNumber=") + QString::number(m_sourceLineNumber) + QLatin1Char(']');
}
