// The windows against their model, over random sequences of what a user
// does, and over the sequences that once broke them (model/cases).
//
//   BANKWRIGHT_MODEL_SEEDS=7,8     the seeds to run, instead of the fixed ones and a fresh one
//   BANKWRIGHT_MODEL_SECONDS=600   how long all the seeds take together (default 40)
// A failure is shrunk, printed and saved under BANKWRIGHT_MODEL_FAILURES
// (default: model-failures in the build folder); copied into model/cases it
// is replayed on every run.

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <random>

#include "model/generator.h"
#include "model/runner.h"

using namespace bankwright::model;

namespace {

// The seeds every run tries, besides a fresh one.
constexpr std::array<std::uint64_t, 4> kFixedSeeds{1, 2, 3, 4};
// The length of each random sequence is drawn from 1 up to this.
constexpr int kLongestSequence = 60;

// The list is never empty, which the division of the time budget relies on.
std::vector<std::uint64_t> Seeds() {
  std::vector<std::uint64_t> seeds;
  const QString given = qEnvironmentVariable("BANKWRIGHT_MODEL_SEEDS");
  for (const QString& seed : given.split(',', Qt::SkipEmptyParts)) {
    seeds.push_back(seed.toULongLong());
  }
  if (seeds.empty()) {
    seeds.assign(kFixedSeeds.begin(), kFixedSeeds.end());
    seeds.push_back(std::random_device{}());
  }
  return seeds;
}

// The last two texts go in with one call, so a percent sign and digit inside the first are not
// taken for a place to fill.
QString Report(const Failure& failure) {
  return QStringLiteral("after %1 actions: %2\n%3")
      .arg(failure.actions.size())
      .arg(failure.what, SequenceText(failure.actions));
}

// Qt Test runs each private slot as a test and takes the rows of the saved cases from the slot
// ending in _data. Save stands outside the slots, so it is not run as one.
class ModelTest : public QObject {
  Q_OBJECT

 private slots:
  void theSavedCasesAgreeWithTheModel_data() {
    QTest::addColumn<QString>("path");
    const QDir cases(QStringLiteral(BANKWRIGHT_MODEL_CASES));
    // Sorted by name, so the cases run in the same order each time.
    for (const QString& name : cases.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
      QTest::newRow(qPrintable(name)) << cases.filePath(name);
    }
  }
  void theSavedCasesAgreeWithTheModel() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<Sequence> actions = SequenceFromText(QString::fromUtf8(file.readAll()));
    QVERIFY2(actions.has_value(), "a line of the case is no action");
    if (const std::optional<Failure> failure = Run(*actions)) {
      QFAIL(qPrintable(Report(*failure)));
    }
  }

  void randomSequencesAgreeWithTheModel() {
    const std::vector<std::uint64_t> seeds = Seeds();
    // Unset or not a number, the variable reads as 0 and the default of 40 seconds holds.
    const qint64 budget = qEnvironmentVariableIntValue("BANKWRIGHT_MODEL_SECONDS") > 0
                              ? qEnvironmentVariableIntValue("BANKWRIGHT_MODEL_SECONDS") * 1000LL
                              : 40'000;
    for (const std::uint64_t seed : seeds) {
      std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
      // Flushed at once, so that the seed is on the screen even if the windows crash or hang.
      std::fflush(stdout);
      Generator generator(seed);
      QElapsedTimer clock;
      clock.start();
      int sequences = 0;
      std::size_t actions = 0;
      // The budget is shared evenly: 40,000 ms over the five default seeds is 8,000 ms each. The
      // clock is read only between sequences, so the last one may run over.
      while (clock.elapsed() < budget / static_cast<qint64>(seeds.size())) {
        int left = generator.Between(1, kLongestSequence);
        const std::optional<Failure> failure = Run([&](const WindowModel& model) -> std::optional<Action> {
          // With 3 left, three calls yield an action and the fourth ends the sequence. Run does
          // not ask again after that, so the count going below zero does no harm.
          if (left-- == 0) {
            return std::nullopt;
          }
          ++actions;
          return generator.Next(model);
        });
        ++sequences;
        if (failure) {
          // Shrinking replays the windows many times and may end on a different disagreement; the
          // report describes that one, but gives the first failure's length as well.
          const Failure shortest = Shrink(*failure);
          // Saved before QFAIL, which returns from the test and leaves the remaining seeds
          // untried.
          const QString saved = Save(seed, shortest);
          QFAIL(qPrintable(QStringLiteral("seed %1, sequence %2 (%3 actions), shrunk %4\nsaved as %5")
                               .arg(seed)
                               .arg(sequences)
                               .arg(failure->actions.size())
                               .arg(Report(shortest), saved)));
        }
      }
      std::printf("seed %llu: %d sequences, %zu actions, all as the model says\n",
                  static_cast<unsigned long long>(seed), sequences, actions);
    }
  }

 private:
  static QString Save(std::uint64_t seed, const Failure& failure) {
    QString folder = qEnvironmentVariable("BANKWRIGHT_MODEL_FAILURES");
    if (folder.isEmpty()) {
      folder = QStringLiteral(QT_TESTCASE_BUILDDIR "/model-failures");
    }
    QDir().mkpath(folder);
    // One file for each seed: a later failure of the same seed replaces the earlier.
    const QString path = QDir(folder).filePath(QStringLiteral("seed-%1.txt").arg(seed));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      // UTF-8, as the replaying test reads it.
      file.write(("# " + failure.what + '\n' + SequenceText(failure.actions)).toUtf8());
    }
    return path;
  }
};

}  // namespace

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included after
// it.
QTEST_MAIN(ModelTest)
#include "model_test.moc"
