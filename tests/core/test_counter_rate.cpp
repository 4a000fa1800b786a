/*
 * Checks that CounterRates turns successive polls of counter and gauge columns into one point per
 * column per poll, and that RateText formats rates. Each data row is replayed poll by poll. A
 * successful poll goes to Add with its arrival time, optional sysUpTime and values, and a failed
 * one goes to AddFailure. Each poll's points are rendered and joined so that a whole row compares
 * as one string.
 */
#include <QtTest>

#include "values/counter_rate.h"

// Polls written as "TIME@UPTIME:V1,V2" separated by blanks ("x" a failed poll, "@-" no
// sysUpTime), and the points expected per poll as "R1,R2" ("-" no point).
class TestCounterRate : public QObject {
    Q_OBJECT

private slots:
    void rates_data();
    void rates();
    void rateText();
};

namespace {

// Maps each comma-separated kind to a column type: "c32" and "c64" name the counter widths, and
// any other word, such as "g", makes a gauge.
std::vector<CounterKind> Kinds(const QString& text)
{
    std::vector<CounterKind> kinds;
    for (const QString& k : text.split(QLatin1Char(',')))
        kinds.push_back(k == QLatin1String("c32") ? CounterKind::Counter32
                        : k == QLatin1String("c64") ? CounterKind::Counter64 : CounterKind::Gauge);
    return kinds;
}

// Renders one poll's points in column order with a missing value as "-", so a c32 column with no
// rate yet beside a gauge of 4 reads "-,4".
QString Points(const std::vector<RatePoint>& points)
{
    QStringList texts;
    for (const RatePoint& p : points) texts << (p.Value ? RateText(*p.Value) : QStringLiteral("-"));
    return texts.join(QLatin1Char(','));
}

}  // namespace

void TestCounterRate::rates_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("polls");
    QTest::addColumn<QString>("expected");
    QTest::newRow("steady") << "c32" << "0@0:100 2@200:300 4@400:500" << "- 100 100";
    // Across the wrap the step is 4 + (4294967296 − 4294967290) = 10 over 2 seconds of arrival
    // time, so the rate is 5.
    QTest::newRow("32-bit wrap") << "c32" << "0@0:4294967290 2@200:4" << "- 5";
    QTest::newRow("32-bit wrap to zero") << "c32" << "0@0:4294967295 1@100:0" << "- 1";
    QTest::newRow("64-bit wrap") << "c64" << "0@0:18446744073709551610 2@200:10" << "- 8";
    // The second value does not fit in 32 bits, and the expected 10 is the plain difference
    // 4294967300 − 4294967290 over 1 second.
    QTest::newRow("64-bit value in a 32-bit column") << "c32" << "0@0:4294967290 1@100:4294967300" << "- 10";
    QTest::newRow("64-bit counter past 32 bits is no wrap") << "c64" << "0@0:4294967290 1@100:4294967300" << "- 10";
    // Uptime falling from 5200 to 100 gives no point for that poll, and the next poll counts from
    // the restarted values: (25 − 5) / 2 = 10.
    QTest::newRow("reset: uptime went back") << "c32" << "0@5000:1000 2@5200:1100 4@100:5 6@300:25" << "- 50 - 10";
    QTest::newRow("reset of a 64-bit counter") << "c64" << "0@5000:1000 2@100:5 4@300:25" << "- - 10";
    QTest::newRow("failed poll is a gap") << "c32" << "0@0:0 2@200:20 x 6@600:100 8@800:120" << "- 10 - - 10";
    // The rate divides by arrival time: 50 in 0.5 s and 250 in 2.5 s both give 100.
    QTest::newRow("uneven intervals use arrival") << "c32" << "0@0:0 0.5@50:50 3@300:300" << "- 100 100";
    // The uptime step of 200 matches 2 seconds in the other rows, but the expected 10 is 40 over
    // the 4 seconds of arrival.
    QTest::newRow("arrival, not uptime") << "c32" << "0@0:0 4@200:40" << "- 10";
    QTest::newRow("fraction") << "c32" << "0@0:0 3@300:1" << "- 0.333";
    // The second poll at the same arrival gives no point, and the third counts from it: (7 − 5) /
    // 1 = 2.
    QTest::newRow("same arrival twice") << "c32" << "1@0:0 1@0:5 2@100:7" << "- - 2";
    QTest::newRow("gauge is a level") << "g" << "0@0:7 2@200:3 x 4@400:9" << "7 3 - 9";
    QTest::newRow("gauge through a reset") << "g" << "0@500:7 2@100:3" << "7 3";
    // The 32-bit column rises 4294967285 in 2 s, giving 2147483642.5, while the gauge reports its
    // level and the 64-bit column gives 20 / 2 = 10.
    QTest::newRow("series side by side") << "c32,g,c64" << "0@0:10,4,10 2@200:4294967295,5,30" << "-,4,- 2147483642.5,5,10";
    QTest::newRow("no uptime: small step back is a clear") << "c32" << "0@-:1000 2@-:10 4@-:30" << "- - 10";
    // Without uptime a large drop reads as a wrap: 100 + (4294967296 − 4294967000) = 396 over 2 s
    // gives 198, while a drop from 1000 to 10 gives no point.
    QTest::newRow("no uptime: wrap") << "c32" << "0@-:4294967000 2@-:100 4@-:300" << "- 198 100";
}

void TestCounterRate::rates()
{
    QFETCH(QString, kinds);
    QFETCH(QString, polls);
    QFETCH(QString, expected);
    CounterRates rates(Kinds(kinds));
    QStringList got;
    double lastTime = 0;
    for (const QString& poll : polls.split(QLatin1Char(' '))) {
        if (poll == QLatin1String("x")) {
            // A failed poll carries no values and is stamped one second after the last successful
            // arrival, or at 1 if none has come yet.
            got << Points(rates.AddFailure(lastTime + 1));
            continue;
        }
        // Splitting on both '@' and ':' yields the arrival, the uptime and the comma-separated
        // values.
        const QStringList parts = poll.split(QRegularExpression(QStringLiteral("[@:]")));
        QCOMPARE(parts.size(), 3);
        lastTime = parts[0].toDouble();
        std::optional<uint32_t> upTime;
        if (parts[1] != QLatin1String("-")) upTime = parts[1].toUInt();
        std::vector<uint64_t> values;
        for (const QString& v : parts[2].split(QLatin1Char(','))) values.push_back(v.toULongLong());
        const std::vector<RatePoint> points = rates.Add(lastTime, upTime, values);
        // Every point must carry the arrival time of the poll that produced it.
        for (const RatePoint& p : points) QCOMPARE(p.Time, lastTime);
        got << Points(points);
    }
    QCOMPARE(got.join(QLatin1Char(' ')), expected);
}

void TestCounterRate::rateText()
{
    // Rates print with at most three decimals and no trailing zeros: 1234.5678 becomes 1234.568,
    // and whole numbers print bare.
    QCOMPARE(RateText(12), QStringLiteral("12"));
    QCOMPARE(RateText(0.5), QStringLiteral("0.5"));
    QCOMPARE(RateText(1234.5678), QStringLiteral("1234.568"));
    QCOMPARE(RateText(0), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestCounterRate)
#include "test_counter_rate.moc"
