#pragma once
// One frame of a captured call stack: where it returns to and what the loader knows about it.
#include <QList>
#include <QString>

class StackFrame {
 public:
  // A null frame; walked frames are never null.
  StackFrame() = default;
  StackFrame(void* address, QString const& functionName, QString const& moduleName,
             QString const& sourceFileName, int sourceLineNumber);

  bool isNull() const { return m_isNull; }
  void* address() const { return m_address; }
  QString const& functionName() const { return m_functionName; }
  QString const& moduleName() const { return m_moduleName; }
  QString const& sourceFileName() const { return m_sourceFileName; }
  int sourceLineNumber() const { return m_sourceLineNumber; }

  // The line of a stack dump: "module - function", the address when no symbol is known.
  QString displayText() const;
  QString toString() const;

  // "0x" and the address in lower-case hex, 8 digits below 2^32, 16 above.
  static QString addressToHex(void const* address);

 private:
  bool m_isNull = true;
  void* m_address = nullptr;
  QString m_functionName;
  QString m_moduleName;
  QString m_sourceFileName;
  qint32 m_sourceLineNumber = 0;
};
