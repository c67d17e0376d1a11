#pragma once
// Where a discussion that a navigation request opens is scrolled.
#include <QtGlobal>

enum class OpenDiscussionPosition : qint32 {
  // It keeps its scroll position.
  Unchanged = 0,
  // At its first replies.
  Top = 1,
  // At its latest replies.
  Bottom = 2,
};
