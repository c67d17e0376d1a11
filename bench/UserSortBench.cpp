// 10,000 users put into the manage-users order (administrators, state, my own user, display name)
// by SortUsersTask on the global thread pool, hand-off and report included, as a ratio to a plain
// std::sort of the same users by display name on the calling thread.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "RatioReporter.h"
#include "model_types/User.h"
#include "model_types/UserProperties.h"
#include "model_types/UserSet.h"
#include "views/user_actions/impl/AsyncUserSorter.h"

namespace {

constexpr int kUserCount = 10000;

const UserSet& users() {
  static const UserSet set = [] {
    QList<User> list;
    for (int i = 0; i < kUserCount; ++i) {
      UserProperties properties;
      // Names in no particular order, with upper and lower case and a few outside ASCII.
      const quint32 scrambled = quint32(i) * 2654435761u;
      properties.setNickname(QStringLiteral("%1user %2").arg(i % 7 == 0 ? QStringLiteral("É") : QString()).arg(scrambled, 0, 36));
      const UserStatus status = UserStatus::Value(i % 11 == 0 ? 1 : (i % 97 == 0 ? 2 : 0));
      list.append(User(i + 1, QStringLiteral("u%1").arg(i), QString(), status, i % 50 == 0, properties, 0, 0));
    }
    return UserSet(list);
  }();
  return set;
}

void PlainSortByDisplayName(benchmark::State& state) {
  for (auto _ : state) {
    QList<User> copy = users().users();
    std::sort(copy.begin(), copy.end(),
              [](const User& a, const User& b) { return QString::compare(a.displayName(), b.displayName()) < 0; });
    benchmark::DoNotOptimize(copy.constData());
  }
  state.SetItemsProcessed(state.iterations() * kUserCount);
}

void SortUsersTaskOnThePool(benchmark::State& state) {
  for (auto _ : state) {
    QSemaphore finished;
    QList<qint64> ids;
    auto* task = new user_actions_impl::SortUsersTask(users(), 5000, QString());
    QObject::connect(
        task, &user_actions_impl::SortUsersTask::done, task,
        [&](qint64, const QList<qint64>& userIds) {
          ids = userIds;
          finished.release();
        },
        Qt::DirectConnection);
    QThreadPool::globalInstance()->start(task, 0);
    finished.acquire();
    benchmark::DoNotOptimize(ids.constData());
  }
  state.SetItemsProcessed(state.iterations() * kUserCount);
}

BENCHMARK(PlainSortByDisplayName)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SortUsersTaskOnThePool)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double baseline = reporter.time("PlainSortByDisplayName/real_time");
  const double sorted = reporter.time("SortUsersTaskOnThePool/real_time");
  if (baseline > 0 && sorted > 0)
    std::printf("\n%d users sorted for the manage-users grid on the pool, as a ratio to std::sort by display name: "
                "%6.2f x\n",
                kUserCount, sorted / baseline);
  benchmark::Shutdown();
  return 0;
}
