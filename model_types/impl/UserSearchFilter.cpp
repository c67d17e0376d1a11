#include "model_types/UserSearchFilter.h"

#include <algorithm>
#include <vector>

namespace {
struct Match {
  qint64 position;  // in the input list
  int distance;
};
}  // namespace

QList<User> UserSearchFilter::filteredAndSortedBySearchPhrase(const QList<User>& users,
                                                              const QString& searchPhrase, int maxCount) {
  if (maxCount <= 0)
    return {};
  const QString phrase = searchPhrase.trimmed();
  if (phrase.isEmpty())
    return {};
  std::vector<Match> matches;
  for (qint64 i = 0; i < users.size(); ++i) {
    const int d = distance(users.at(i), phrase);
    if (d != -1)
      matches.push_back({i, d});
  }
  std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) { return a.distance < b.distance; });
  QList<User> result;
  const size_t count = std::min(matches.size(), size_t(maxCount));
  result.reserve(qsizetype(count));
  for (size_t i = 0; i < count; ++i)
    result.append(users.at(matches[i].position));
  return result;
}

int UserSearchFilter::distance(const User& user, const QString& searchPhrase) {
  const qsizetype inUserName = user.userName().indexOf(searchPhrase, 0, Qt::CaseInsensitive);
  if (inUserName != -1)
    return int(inUserName);
  return int(user.displayName().indexOf(searchPhrase, 0, Qt::CaseInsensitive));
}
