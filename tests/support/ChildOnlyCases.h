#pragma once
#include <QProcessEnvironment>
#include <QString>

// Cases of a test program that run only inside a child process that another case of the same
// program starts (in an X server of its own, say), which it marks with an environment variable.
// Anywhere else they are left out of the run and out of the listing, rather than skipped, unless
// a filter names cases explicitly:
//   const ChildOnlyCases kX11Cases("X11*", "QUELDA_X11_CHILD");
class ChildOnlyCases {
 public:
  // `pattern` as --gtest_filter takes it.
  ChildOnlyCases(const char* pattern, const char* childVariable);

  // For the test main, after the command line is read: a run without a filter of its own leaves
  // out the cases of every child variable that is unset.
  static void leaveOutOfThisRun();
};

// Runs this program's cases that match the GoogleTest filter in a child process, in `environment`
// with `childVariable` set, and expects at least one of them to run and all to pass, none skipped.
void expectChildCasesPass(const char* childVariable, const QString& gtestFilter,
                          QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
