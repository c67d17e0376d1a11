/*
 * Checks that DictionaryPool answers at once with a placeholder, loads the real dictionary on a
 * thread pool and emits changed when the result is in. The fixture hands the pool a loader that
 * blocks on a semaphore, so a test can look at the pool or clear it in mid-load and then let loads
 * end one at a time. The remaining tests cover equality and hashing of the records used as keys,
 * and the loading of an unknown kind.
 */
#include <gtest/gtest.h>

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include <atomic>

#include "SpellCheckerTestSupport.h"
#include "support/LogCapture.h"
#include "views/spell_checker/impl/DictionaryPool.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"

using spell_checker_impl::CreateDictionaryTask;
using spell_checker_impl::Dictionary;
using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryKey;
using spell_checker_impl::DictionaryPool;
using spell_checker_impl::SpellCheckerConfig;

namespace {

// A loaded dictionary that knows which load made it.
class NumberedDictionary : public Dictionary {
 public:
  NumberedDictionary(const DictionaryKey& key, int number) : Dictionary(key), m_number(number) {}
  bool isWordValid(const QString& word) const override { return word == "known"; }
  QStringList createSuggestionList(const QString&) const override { return {"known"}; }
  int number() const { return m_number; }

 private:
  int m_number;
};

// The paths need not exist: the fixture's loader never opens them, and they serve to tell keys
// apart.
DictionaryKey keyNamed(const QString& name, DictionaryInfo::DictionaryType type = DictionaryInfo::Hunspell) {
  return DictionaryKey(DictionaryInfo(name, "/lex/" + name + "/a.dic", "/lex/" + name + "/a.aff", type),
                       SpellCheckerConfig());
}

// Gives 0 for a dictionary the fixture's loader did not make, such as a placeholder. Real loads
// count from 1, so the two cannot be confused.
int loadNumber(Dictionary* dictionary) {
  auto* numbered = dynamic_cast<NumberedDictionary*>(dictionary);
  return numbered ? numbered->number() : 0;
}

}  // namespace

// Loads wait at a gate the test opens, so that it can act while they run.
class DictionaryPoolTest : public ::testing::Test {
 protected:
  DictionaryPoolTest()
      : m_pool(
            [this](const DictionaryKey& key) -> Dictionary* {
              // The number is taken before the wait, so it follows the order in which loads start,
              // not the order in which they end.
              const int number = ++m_loadsStarted;
              m_gate.acquire();
              return new NumberedDictionary(key, number);
            },
            &m_threads) {}
  ~DictionaryPoolTest() override {
    // Frees loads that a test left waiting, for instance after a failed ASSERT; without the
    // permits waitForDone would block forever. The wait has to happen here, while the gate, the
    // counter and the pool that the loads use still exist.
    m_gate.release(100);
    m_threads.waitForDone();
  }

  // Lets one load end and waits until the pool has taken its result.
  bool finishOneLoad() {
    // The spy is connected before the gate opens, so that the signal cannot come too early to be
    // counted. The wait runs the event loop and gives false after ten seconds without a signal.
    QSignalSpy changed(&m_pool, &DictionaryPool::changed);
    m_gate.release();
    return changed.wait(10000);
  }

  // Declared ahead of m_pool because members are built in this order and destroyed in reverse: the
  // pool receives the address of m_threads, and its loader uses the gate and the counter.
  QSemaphore m_gate;
  std::atomic<int> m_loadsStarted{0};
  QThreadPool m_threads;
  DictionaryPool m_pool;
};

TEST_F(DictionaryPoolTest, OneLoadPerKeyWithAPlaceholderMeanwhile) {
  const DictionaryKey key = keyNamed("English (USA)");
  Dictionary* first = m_pool.find(key);
  Dictionary* second = m_pool.find(key);
  EXPECT_EQ(first, second);
  EXPECT_TRUE(spell_checker_test::isPlaceholder(first));
  // The placeholder accepts every word the test tries, in contrast to the loaded dictionary, which
  // rejects "unknown" below.
  EXPECT_TRUE(first->isWordValid("anything at all"));
  EXPECT_TRUE(first->createSuggestionList("anything").isEmpty());

  ASSERT_TRUE(finishOneLoad());
  // The key is looked up again after the signal, because the pointer from the earlier call is
  // still the placeholder's.
  Dictionary* loaded = m_pool.find(key);
  EXPECT_EQ(loadNumber(loaded), 1);
  EXPECT_FALSE(loaded->isWordValid("unknown"));
  EXPECT_EQ(m_pool.find(key), loaded);
  // Waiting for the threads makes the count final: a surplus load would have raised it to 2.
  m_threads.waitForDone();
  EXPECT_EQ(m_loadsStarted.load(), 1);
  EXPECT_EQ(m_pool.size(), 1);
}

TEST_F(DictionaryPoolTest, ClearWhileLoadingKeepsTheLaterResult) {
  const DictionaryKey key = keyNamed("German");
  m_pool.find(key);
  QSignalSpy changed(&m_pool, &DictionaryPool::changed);
  // Clearing does not stop load 1, which still waits at the gate. The next find starts load 2, so
  // two permits are needed and both results are announced, yet the key ends up with one entry.
  m_pool.clear();
  EXPECT_EQ(m_pool.size(), 0);
  EXPECT_EQ(changed.count(), 0);  // on the next turn of the event loop
  QCoreApplication::processEvents();
  EXPECT_EQ(changed.count(), 1);

  // A second load of the same key starts with a new placeholder.
  EXPECT_TRUE(spell_checker_test::isPlaceholder(m_pool.find(key)));
  ASSERT_TRUE(finishOneLoad());
  ASSERT_TRUE(finishOneLoad());
  m_threads.waitForDone();
  EXPECT_EQ(m_loadsStarted.load(), 2);
  EXPECT_EQ(m_pool.size(), 1);
  EXPECT_FALSE(spell_checker_test::isPlaceholder(m_pool.find(key)));
}

TEST_F(DictionaryPoolTest, ClearOfAnEmptyPoolAnnouncesOnce) {
  QSignalSpy changed(&m_pool, &DictionaryPool::changed);
  m_pool.clear();
  QCoreApplication::processEvents();
  // The second turn would bring out a repeated announcement; the count has to stay at 1.
  QCoreApplication::processEvents();
  EXPECT_EQ(changed.count(), 1);
}

TEST(DictionaryRecordTest, InfoAndKeyEquality) {
  const DictionaryInfo info("English (USA)", "/a.dic", "/a.aff", DictionaryInfo::Hunspell);
  EXPECT_EQ(info, DictionaryInfo("English (USA)", "/a.dic", "/a.aff", DictionaryInfo::Hunspell));
  EXPECT_NE(info, DictionaryInfo("english (USA)", "/a.dic", "/a.aff", DictionaryInfo::Hunspell));
  EXPECT_NE(info, DictionaryInfo("English (USA)", "/a.dic", "/a.aff", DictionaryInfo::Ssce));
  EXPECT_NE(DictionaryInfo(), DictionaryInfo("", "", "", DictionaryInfo::Ssce));
  EXPECT_EQ(qHash(info, 7), qHash(DictionaryInfo("English (USA)", "/a.dic", "/a.aff", DictionaryInfo::Hunspell), 7));
  EXPECT_EQ(DictionaryInfo().toString(), "DictionaryInfo[Null]");
  EXPECT_EQ(info.toString(),
            "DictionaryInfo[m_name=English (USA), m_type=Hunspell, m_dictFilePathName=/a.dic, "
            "m_additionalFilePathName=/a.aff]");

  SpellCheckerConfig plain;
  SpellCheckerConfig ssceOnly = plain;
  // Flipping the defaults, rather than setting fixed values, makes the two configurations differ
  // whatever the defaults are.
  ssceOnly.m_bSuggestPhonetic = !plain.m_bSuggestPhonetic;
  ssceOnly.m_bSplitWords = !plain.m_bSplitWords;
  SpellCheckerConfig caseBlind = plain;
  caseBlind.m_bCaseSensitive = false;
  const DictionaryInfo ssce("Test", "/t.clx", "/t.tlx", DictionaryInfo::Ssce);

  // Phonetic and split-word settings do not count for a Hunspell key, so both configurations can
  // share one loaded dictionary. For an Ssce key they do count, and case sensitivity counts for
  // both kinds.
  EXPECT_EQ(DictionaryKey(info, plain), DictionaryKey(info, ssceOnly));
  // Equal keys must hash alike under the same seed, or a hash lookup would miss the entry and load
  // the dictionary twice.
  EXPECT_EQ(qHash(DictionaryKey(info, plain), 3), qHash(DictionaryKey(info, ssceOnly), 3));
  EXPECT_NE(DictionaryKey(ssce, plain), DictionaryKey(ssce, ssceOnly));
  EXPECT_NE(DictionaryKey(info, plain), DictionaryKey(info, caseBlind));
  EXPECT_NE(DictionaryKey(ssce, plain), DictionaryKey(ssce, caseBlind));
  EXPECT_EQ(DictionaryKey(info, plain).info(), info);
}

TEST(DictionaryRecordTest, UnknownKindLoadsAPlaceholder) {
  LogCapture log;
  DictionaryKey key = keyNamed("Odd");
  // Forces a value that createByKind has no case for. It must log the number and still return an
  // object, which the caller owns.
  key.m_type = static_cast<DictionaryInfo::DictionaryType>(5);
  std::unique_ptr<Dictionary> dictionary(CreateDictionaryTask::createByKind(key));
  EXPECT_TRUE(spell_checker_test::isPlaceholder(dictionary.get()));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unhandled case: 5"));
}
