/*
 * Checks the wording that overallSummary and chapterNarrative produce, and the figure from
 * chapterTrendAmount, against sentences written out by hand. Each test takes a filled set of
 * inputs from overall() or chapter(), changes the few fields it is about, and calls the function
 * under test. Two golden tests compare a whole text; the others cut out a part with paragraphs()
 * or between(), or look at the start, end or content of the text. Figures travel as strings, so
 * rows can also try empty, negative and oddly written numbers. The tests share nothing but
 * constants, so their order does not matter.
 */
#include "ResultsAdvice.h"
#include "TestMain.h"
#include "Values.h"

namespace {

// The sentences written out again here, so that a slip in the program's copy of them shows.
const char kTerrible[] = "% is just terrible.  Unless you begin studying sincerely soon, passing a "
                         "promotional or certification exam maybe impossible.";
// The score sentences start at the percent sign because the score is printed in front of them:
// "50" plus this text gives "50% is just not a good score at all." Comparison is exact, so double
// spaces and spelling count too.
const char kNotGood[] = "% is just not a good score at all.  Unless you begin studying sincerely "
                        "soon, passing a promotional or certification exam maybe impossible.";
const char kNotEnough[] = "% is just not good enough a score to pass a promotional or "
                          "certification exam.  You need to spend more time studying.";
const char kBorderline[]
    = "% is borderline in my opinion.  You may barely pass, but you certainly will not excel on "
      "your exam.  You need to get this score at least over 80%.  Working a little harder will go "
      "along way in achieving success.  Simply put, your reap what you sow.";
// Expected from 80 up to and including 90; the next sentence takes over at 91, as the rows of
// scoreSentence_data() show.
const char kCommendable[]
    = "% is a commendable score.  You should pass your certification or promotional exam without "
      "any propblems.  I would strive to increase your score to over 90% so you provide yourself "
      "with a solid safety net";
const char kSuperior[]
    = "% is a superior score.  You should excel on your certification or promotional exam without "
      "any propblems. This is the kind of score that will get you promoted, or put you at the top "
      "of your class in a certification exam.";

// In the study sentences # stands for the hours, and the rows put the figure in before comparing.
// The Low text of a pair goes with a score of 79, the High text with 80.
const char kNoStudyLow[]
    = "Spending # hours is basically like not studying at all. You need to put "
      "in at least 20 hours or more using this product, if you want to do "
      "well on your exam. What you put into this for effort will reflect in "
      "the final outcome.";
const char kNoStudyHigh[] = "Spending only # hours is basically like not studying at all. But "
                            "looking at your score, it looks like your off to a good start. Keep "
                            "going with the software and put more time in.";
const char kLittleLow[]
    = "Spending # hours is probably not enough time to ensure that you have a full grasp of the "
      "material needed to excel on your exam. You need to put in at least 20 hours or more using "
      "this product, if you want to do well on your exam. What you put into this for effort will "
      "reflect in the final outcome.";
const char kLittleHigh[]
    = "Spending only # hours is probably not enough time to ensure that you have a full grasp of "
      "the material needed to excel on your exam. But looking at your score, it looks like your "
      "off to a good start. Keep going with the software and put more time in.";
const char kRealLow[] = "Spending # hours shows that you have real dedication towards learning the "
                        "material.   But your score indicates that your level of competence is "
                        "not sufficient to score well on your exam.  Don't give up.  Keep trying "
                        "and watch your score improve.";
const char kRealHigh[] = "Spending # hours shows that you have real dedication towards learning "
                         "the material. Looking at your score, it indicates that you are "
                         "progressing extremely well.  Keep trying and watch your score improve";
const char kGenuineLow[] = "Spending # hours shows shows genuine dedication towards learning the "
                           "material.   But your score indicates that your level of competence is "
                           "not sufficient to score well on your exam.  Don't give up.  Keep "
                           "trying and watch your score improve.";
const char kGenuineHigh[] = "Spending # hours shows shows genuine dedication towards learning the "
                            "material.  Looking at your score, it indicates that you are "
                            "progressing extremely well.  Keep trying and watch your score improve";
const char kSuperiorLow[]
    = "Spending # hours shows your superior dedication to excel on your exam.   But your score "
      "indicates that your level of competence is not sufficient to score well on your exam.  You "
      "have spent a lot of time studying. Don't give up.  Keep trying and watch your score "
      "improve.";
const char kSuperiorHigh[] = "Spending # hours shows genuine dedication towards learning the "
                             "material.  Looking at your score, it indicates that you are moving "
                             "closer to mastering this material.  Keep trying and watch your "
                             "score improve";

// Also the left marker for between(). It takes in its own two line breaks, so what is cut out
// begins directly with "1) " or, when no chapter is listed, with the bare breaks that follow.
const char kHeading[] = "Your top 5 worst scoring chapters in order are: \r\r";
// The right marker for between() in the chapter list tests, and the last paragraph of the summary
// whenever the inputs hold wrong answers. Changing its wording therefore affects several tests at
// once.
const char kReminder[] = "Just a reminder, you can improve your score significantly by "
                         "concentrating on the questions you incorrectly answered.  You can load "
                         "these by clicking the Load Incorrectly Answered Questions button below."
                         "\r\r";

// Builds the sentence that follows the chapter list. The caller passes "this chapter" or "these 3
// chapters" and adds the closing line breaks itself.
QString concentrate(const char *what)
{
    return QStringLiteral("I would concentrate on %1 right now and make sure you master the "
                          "information contained in them.")
        .arg(QLatin1String(what));
}

// Inputs for a user with sessions, a score and wrong answers, so that every section of the summary
// appears. Tests change single fields of the copy they get. A new value here must also be carried
// into overallGolden() and the texts in noSessionsOrNoScore_data().
OverallInputs overall()
{
    OverallInputs in;
    in.name = QStringLiteral("Pat");
    in.sessions = QStringLiteral("7");
    in.hours = QStringLiteral("3");
    in.minutes = QStringLiteral("20");
    in.totalQuestions = QStringLiteral("120");
    in.totalAnswered = QStringLiteral("60");
    in.incorrect = QStringLiteral("15");
    in.correct = QStringLiteral("45");
    // The summary prints the score it is given and does not work it out from the counts: 45
    // correct of 60 answered would be 75, yet the expected text says 65%.
    in.score = QStringLiteral("65");
    in.unanswered = QStringLiteral("60");
    in.chapterCount = QStringLiteral("3");
    // Each entry is name, average, stored place. The order here is already lowest average first,
    // so the golden text does not depend on sorting; worstChaptersWhateverTheListOrder() covers
    // that.
    in.worst = {{QStringLiteral("A"), QStringLiteral("45"), QStringLiteral("1")},
                {QStringLiteral("B"), QStringLiteral("58"), QStringLiteral("2")},
                {QStringLiteral("C"), QStringLiteral("71"), QStringLiteral("3")}};
    return in;
}

// The paragraphs of the summary that rows 1 to 7 end with two line breaks.
QStringList paragraphs(const QString &text)
{
    // With sessions and a score, index 0 is the title, 1 the sessions and question counts, 2 the
    // score sentence and 3 the study sentence. Tests rely on these positions, so a new paragraph
    // near the top shifts them. Text ending in two breaks leaves an empty last entry.
    return text.split(QStringLiteral("\r\r"));
}

// Inputs for a chapter whose figures agree with each other: 6 wrong and 32 right make 38 answered,
// 2 more make the 40 questions, and the five score bands 2, 3, 4, 5 and 1 add up to the 15
// sessions.
ChapterInputs chapter()
{
    ChapterInputs in;
    in.chapter = QStringLiteral("Roofs");
    in.lowScore = QStringLiteral("40");
    in.highScore = QStringLiteral("95");
    in.average10 = QStringLiteral("70");
    in.average5 = QStringLiteral("78");
    in.average = QStringLiteral("72");
    // The five bands have different values, so a swapped pair shows in the golden text. Go by the
    // printed labels rather than the field names: over80 is printed as "70 - 79%" and over90 as
    // "80 - 99%".
    in.calculate50 = QStringLiteral("2");
    in.calculate70 = QStringLiteral("3");
    in.over80 = QStringLiteral("4");
    in.over90 = QStringLiteral("5");
    in.got100 = QStringLiteral("1");
    in.sessions = QStringLiteral("15");
    in.hours = QStringLiteral("2");
    in.minutes = QStringLiteral("30");
    in.questionsChapter = QStringLiteral("40");
    in.totalAnswered = QStringLiteral("38");
    in.incorrect = QStringLiteral("6");
    in.correct = QStringLiteral("32");
    in.unanswered = QStringLiteral("2");
    in.score = QStringLiteral("84");
    return in;
}

// Returns the text after the first "from" up to the next "to", without either marker. The end is
// searched for behind the start marker, so an earlier copy of "to" is not picked up.
QString between(const QString &text, const QString &from, const QString &to)
{
    const qsizetype start = text.indexOf(from);
    const qsizetype end = text.indexOf(to, start + from.size());
    // If "from" is missing, the search for "to" has still run, but its result is thrown away here.
    // The visible marker text keeps a missing section from looking like an empty one, so the
    // comparison fails with a clear message.
    if (start < 0 || end < 0)
        return QStringLiteral("<not found>");
    return text.mid(start + from.size(), end - start - from.size());
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot named like the test plus _data first to
// fill its rows. A helper placed among the slots would be run as a test, which is why the helpers
// stand outside the class.
class TestResultsAdvice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void overallGolden()
    {
        // The values reach one branch of each choice: 65 falls in the 60 to 69 sentence, 3 hours
        // in the 2 to 5 hour sentence with its low score wording, and three chapters give "these 3
        // chapters".
        const QString expected = QStringLiteral(
            "Summary And Recommendations For Pat\r\r"
            "Since you began using this software app, you have completed 7 sessions, and have "
            "spent a total of 3 hours and 20 minutes studying. Of the 120 questions in the "
            "application, you have answered a total of 60 questions. In doing so, you have "
            "answered 15 questions incorrectly and 45 questions correctly. Based on the questions "
            "that you did answer, your overall score is 65%, however, you have 60 questions you "
            "still need to answer. \r\r"
            "65% is just not good enough a score to pass a promotional or certification exam.  You "
            "need to spend more time studying.\r\r"
            "Spending 3 hours is probably not enough time to ensure that you have a full grasp of "
            "the material needed to excel on your exam. You need to put in at least 20 hours or "
            "more using this product, if you want to do well on your exam. What you put into this "
            "for effort will reflect in the final outcome.\r\r"
            "Your top 5 worst scoring chapters in order are: \r\r"
            "1) A - 45 %\r2) B - 58 %\r3) C - 71 %\r\r"
            "I would concentrate on these 3 chapters right now and make sure you master the "
            "information contained in them.\r\r"
            "Just a reminder, you can improve your score significantly by concentrating on the "
            "questions you incorrectly answered.  You can load these by clicking the Load "
            "Incorrectly Answered Questions button below.\r\r");
        QCOMPARE(overallSummary(overall()), expected);
    }

    void scoreSentence_data()
    {
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("sentence");
        // Rows sit on both sides of each limit: 49 and 50, 59 and 60, 69 and 70, 79 and 80, 90 and
        // 91. The fraction 85.9 must be accepted, fall in the 80 to 90 band and be printed
        // unrounded.
        const std::pair<const char *, const char *> cases[] = {
            {"49", kTerrible},     {"50", kNotGood},     {"59", kNotGood},     {"60", kNotEnough},
            {"69", kNotEnough},    {"70", kBorderline},  {"71", kBorderline},  {"78", kBorderline},
            {"79", kBorderline},   {"80", kCommendable}, {"81", kCommendable}, {"88", kCommendable},
            {"89", kCommendable},  {"90", kCommendable}, {"91", kSuperior},    {"100", kSuperior},
            {"85.9", kCommendable}};
        for (const auto &[score, sentence] : cases)
            QTest::addRow("%s", score)
                << QString::fromLatin1(score) << QString::fromLatin1(sentence);
    }
    void scoreSentence()
    {
        QFETCH(QString, score);
        QFETCH(QString, sentence);
        OverallInputs in = overall();
        in.score = score;
        // value() gives an empty string when the summary has too few paragraphs, so a missing
        // sentence fails the comparison instead of stopping the run on a bad index.
        QCOMPARE(paragraphs(overallSummary(in)).value(2), score + sentence);
    }

    void studySentence_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("sentence");
        struct Case
        {
            const char *hours;
            const char *low;
            const char *high;
        };
        // The hour bands change between 1 and 2, 5 and 6, 10 and 11, and 15 and 16. Empty hours
        // are judged like 0, but nothing is printed in their place, which leaves two spaces after
        // "Spending".
        const Case cases[]
            = {{"0", kNoStudyLow, kNoStudyHigh},    {"1", kNoStudyLow, kNoStudyHigh},
               {"2", kLittleLow, kLittleHigh},      {"5", kLittleLow, kLittleHigh},
               {"6", kRealLow, kRealHigh},          {"10", kRealLow, kRealHigh},
               {"11", kGenuineLow, kGenuineHigh},   {"15", kGenuineLow, kGenuineHigh},
               {"16", kSuperiorLow, kSuperiorHigh}, {"", kNoStudyLow, kNoStudyHigh}};
        for (const Case &c : cases) {
            const QString hours = QString::fromLatin1(c.hours);
            // Each case becomes two rows, one on either side of the score where the wording
            // changes. For 5 hours, "5 h, 79" expects kLittleLow and "5 h, 80" expects
            // kLittleHigh, both with 5 in place of #.
            QTest::addRow("%s h, 79", c.hours)
                << hours << "79" << QString::fromLatin1(c.low).replace('#', hours);
            QTest::addRow("%s h, 80", c.hours)
                << hours << "80" << QString::fromLatin1(c.high).replace('#', hours);
        }
    }
    void studySentence()
    {
        QFETCH(QString, hours);
        QFETCH(QString, score);
        QFETCH(QString, sentence);
        OverallInputs in = overall();
        in.hours = hours;
        in.score = score;
        QCOMPARE(paragraphs(overallSummary(in)).value(3), sentence);
    }

    void worstChapters_data()
    {
        QTest::addColumn<QString>("chapterCount");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("listed");
        // The longest list there can be. Chapter F, the sixth row at 90, must not appear even when
        // the count asks for more.
        const QString five
            = QStringLiteral("1) A - 45 %\r2) B - 58 %\r3) C - 71 %\r4) D - 72 %\r5) E - 80 %\r\r");
        QTest::newRow("0") << "0" << 6 << "\r\r";
        QTest::newRow("empty") << "" << 6 << "\r\r";
        QTest::newRow("negative") << "-2" << 6 << "\r\r";
        // One chapter takes the singular "this chapter"; from two on the sentence carries the
        // number. The + binds tighter than <<, so the joined text goes in as a single column.
        QTest::newRow("1") << "1" << 6 << "1) A - 45 %\r\r" + concentrate("this chapter") + "\r\r";
        QTest::newRow("2") << "2" << 6
                           << "1) A - 45 %\r2) B - 58 %\r\r" + concentrate("these 2 chapters")
                + "\r\r";
        QTest::newRow("3") << "3" << 6
                           << "1) A - 45 %\r2) B - 58 %\r3) C - 71 %\r\r"
                + concentrate("these 3 chapters") + "\r\r";
        QTest::newRow("4") << "4" << 6
                           << "1) A - 45 %\r2) B - 58 %\r3) C - 71 %\r4) D - 72 %\r\r"
                + concentrate("these 4 chapters") + "\r\r";
        // The sentence names the number of chapters listed, not the count passed in: 6 and 40 both
        // end with "these 5 chapters".
        QTest::newRow("6") << "6" << 6 << five + concentrate("these 5 chapters") + "\r\r";
        QTest::newRow("40") << "40" << 6 << five + concentrate("these 5 chapters") + "\r\r";
        // After an erase txtNum still counts the chapters that List2 no longer holds.
        QTest::newRow("stale 4 of 2 rows")
            << "4" << 2
            << "1) A - 45 %\r2) B - 58 %\r\r" + concentrate("these 2 chapters") + "\r\r";
        // A count of 3 with no rows must give the same result as a count of 0, so the rows present
        // limit the list as well as the count.
        QTest::newRow("stale 3 of none") << "3" << 0 << "\r\r";
    }
    void worstChapters()
    {
        QFETCH(QString, chapterCount);
        QFETCH(int, rows);
        QFETCH(QString, listed);
        // The rows column says how many of these six are handed over. first() needs a number from
        // 0 to 6, so a row asking for more needs more entries here.
        const QList<WorstChapter> list = {{"A", "45", "1"}, {"B", "58", "2"}, {"C", "71", "3"},
                                          {"D", "72", "4"}, {"E", "80", "5"}, {"F", "90", "6"}};
        OverallInputs in = overall();
        in.chapterCount = chapterCount;
        in.worst = list.first(rows);
        QCOMPARE(between(overallSummary(in), kHeading, kReminder), listed);
    }

    // The rows as List2 holds them after the user sorted it by any column: the list names
    // the lowest averages first, equal ones in the chapters' stored order ("#").
    void worstChaptersWhateverTheListOrder_data()
    {
        QTest::addColumn<QList<WorstChapter>>("rows");
        QTest::addColumn<QString>("listed");
        QTest::newRow("by name, descending")
            << QList<WorstChapter>{{"F", "90", "6"}, {"E", "80", "5"}, {"D", "72", "4"},
                                   {"C", "71", "3"}, {"B", "58", "2"}, {"A", "45", "1"}}
            << "1) A - 45 %\r2) B - 58 %\r3) C - 71 %\r4) D - 72 %\r5) E - 80 %\r";
        // Compared as text, "10" and "100" would come before "9". Late stands ahead of Early in
        // the input with the same average of 9, so keeping the input order would also fail: stored
        // place 2 has to come before 4.
        QTest::newRow("averages compared as numbers, ties by stored place")
            << QList<WorstChapter>{{"Late", "9", "4"},
                                   {"Ten", "10", "1"},
                                   {"Early", "9", "2"},
                                   {"Hundred", "100", "3"}}
            << "1) Early - 9 %\r2) Late - 9 %\r3) Ten - 10 %\r4) Hundred - 100 %\r";
    }
    void worstChaptersWhateverTheListOrder()
    {
        QFETCH(QList<WorstChapter>, rows);
        QFETCH(QString, listed);
        OverallInputs in = overall();
        in.chapterCount = QString::number(rows.size());
        in.worst = rows;
        // Only the start is compared, since the sentence after the list changes with the number of
        // rows; worstChapters() checks that part.
        QVERIFY(between(overallSummary(in), kHeading, kReminder).startsWith(listed));
    }

    // The inputs still hold three chapters, so it is the score of 100 that replaces the list with
    // the praise. The praise ends in three line breaks, and the reminder still follows because
    // wrong answers remain.
    void perfectScoreListsNoChapters()
    {
        OverallInputs in = overall();
        in.score = QStringLiteral("100");
        const QString text = overallSummary(in);
        QVERIFY(!text.contains(QLatin1String("worst scoring")));
        QVERIFY(text.endsWith(QStringLiteral("Your score is absolutely perfect!  Great Job!\r\r\r")
                              + kReminder));
    }

    void nothingUnanswered_data()
    {
        QTest::addColumn<QString>("unanswered");
        QTest::newRow("0") << "0";
        QTest::newRow("empty") << "";
        QTest::newRow("negative") << "-1";
    }
    void nothingUnanswered()
    {
        QFETCH(QString, unanswered);
        OverallInputs in = overall();
        in.unanswered = unanswered;
        // With nothing left to answer, the paragraph stops before "however", keeping the comma and
        // space ahead of it. Zero, empty and negative counts are treated alike.
        QVERIFY(paragraphs(overallSummary(in))
                    .value(1)
                    .endsWith(QLatin1String("your overall score is 65%, ")));
    }

    // Before the first finished test, or with nothing answered since the last reset, the
    // summary says so and prints no empty figure, nor judges it as 0.
    void noSessionsOrNoScore_data()
    {
        QTest::addColumn<QString>("sessions");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("incorrect");
        QTest::addColumn<QString>("expected");

        // The expected texts are put together from these pieces. Each one carries its own trailing
        // space or line breaks, so they can be joined in any needed combination without
        // separators.
        const QString title = QStringLiteral("Summary And Recommendations For Pat\r\r");
        const QString noSessions = QStringLiteral(
            "You have not completed any sessions yet, and have spent a total of 3 hours and 20 "
            "minutes studying. ");
        const QString sessions = QStringLiteral(
            "Since you began using this software app, you have completed 7 sessions, and have "
            "spent a total of 3 hours and 20 minutes studying. ");
        const QString questions = QStringLiteral(
            "Of the 120 questions in the application, you have answered a total of 60 questions. "
            "In doing so, you have answered %1 questions incorrectly and 45 questions correctly. ");
        // Stands in for the score clause, and neither the score sentence nor the study sentence
        // comes after it: the next text is the chapter list, the reminder or the end.
        const QString noScore = QStringLiteral(
            "You have no overall score yet. You have 60 questions you still need to answer. \r\r");
        // The trailing 65 belongs to the next paragraph, because kNotEnough starts at the percent
        // sign. The study sentence follows with 3 hours in its low score wording.
        const QString score = QStringLiteral("Based on the questions that you did answer, your "
                                             "overall score is 65%, however, you "
                                             "have 60 questions you still need to answer. \r\r65")
            + QLatin1String(kNotEnough) + QStringLiteral("\r\r")
            + QString::fromLatin1(kLittleLow).replace(u'#', QStringLiteral("3"))
            + QStringLiteral("\r\r");
        // The chapter section without the reminder. Rows add kReminder themselves when they have
        // wrong answers, which shows that the two appear independently.
        const QString worst = QLatin1String(kHeading)
            + QStringLiteral("1) A - 45 %\r2) B - 58 %\r3) C - 71 %\r\r")
            + concentrate("these 3 chapters") + QStringLiteral("\r\r");

        // Takes the figures in column order: sessions, score, wrong answers. An empty string means
        // no figure at all, which is a different case from "0".
        const auto row = [](const char *name, const char *count, const char *percent,
                            const char *wrong, const QString &expected) {
            QTest::newRow(name) << QString::fromLatin1(count) << QString::fromLatin1(percent)
                                << QString::fromLatin1(wrong) << expected;
        };
        const QString none = questions.arg(QStringLiteral("0"));
        const QString some = questions.arg(QStringLiteral("15"));
        row("nothing yet", "", "", "0", title + noSessions + none + noScore);
        row("listed chapters without sessions", "0", "", "0", title + noSessions + none + noScore);
        // The memory still holds wrong answers: the reminder has questions to point at.
        row("nothing yet, wrong answers kept", "", "", "15",
            title + noSessions + some + noScore + kReminder);
        // Questions answered in a test left before its end.
        row("no session, a score", "", "65", "15", title + noSessions + some + score + kReminder);
        // Sessions, and every answer marker reset since.
        row("sessions, no score", "7", "", "0", title + sessions + none + noScore + worst);
        row("sessions, no score, wrong answers kept", "7", "", "15",
            title + sessions + some + noScore + worst + kReminder);
    }
    void noSessionsOrNoScore()
    {
        QFETCH(QString, sessions);
        QFETCH(QString, score);
        QFETCH(QString, incorrect);
        QFETCH(QString, expected);
        OverallInputs in = overall();
        in.sessions = sessions;
        in.score = score;
        in.incorrect = incorrect;
        // Without sessions there are no chapter averages to rank, so the list is emptied to match.
        // The expected texts of these rows have no "worst scoring" heading either.
        if (countVal(sessions) == 0) {
            in.chapterCount = sessions;
            in.worst.clear();
        }
        QCOMPARE(overallSummary(in), expected);
    }

    void chapterGolden()
    {
        // The later lines are worked out from the inputs: 78 less 70 is the 8% gain, bands 2 and 3
        // make 5 weak sessions, and 5 and 1 make 6 excelled ones. As 6 is more than 5 but 38 of 40
        // questions are answered, the text ends with the advice to complete the chapter.
        const QString expected = QStringLiteral(
            "Statistics For Chapter - Roofs\r\r"
            "You have spent a total of 2 hours and 30 minutes studying this chapter. \r\r"
            "The number of times you accessed this chapter: 15 times. \r\r"
            "Lowest Score: 40%.\r"
            "Highest Score: 95%.\r"
            "Your Overall Average Score Is: 72%.\r\r"
            "Average Score For The Last 10 Sessions: 70%.\r"
            "Average Score For The Last 5 Sessions: 78%.\r\r"
            "You have improved during the last 5 sessions by: 8%.\r\r"
            "There are 40 questions in this chapter.\r"
            "You have answered a total of 38 questions.\r\r"
            "Incorrectly answered questions =  6\r"
            "Correctly answered questions = 32\r"
            "You still have 2 questions you still need to answer. \r\r"
            "Based on the questions that you did answer and what is stored in the Question Memory, "
            "your overall score is 84%. \r\r"
            "Lets look at some other statistics. \r\r"
            "Sessions You Scored Under 50%: 2.\r"
            "Sessions You Scored Under 70%: 3.\r"
            "Sessions You Scored 70 - 79%: 4.\r"
            "Sessions You Scored 80 - 99%: 5.\r"
            "Sessions You Scored 100%: 1.\r\r"
            "There are 5 sessions in this chapter that you were very weak in.\r\r"
            "You were borderline in 4 sessions.\r\r"
            "You excelled in 6 sessions.\r\r"
            "You still have questions in this chapter that have been unanswered.  You should go "
            "back and complete the chapter.  You can load unanswered questions from the Table Of "
            "Contents window.\r\r");
        QCOMPARE(chapterNarrative(chapter()), expected);
    }

    void trend_data()
    {
        QTest::addColumn<QString>("last10");
        QTest::addColumn<QString>("last5");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("amount");
        QTest::newRow("up") << "70"
                            << "78"
                            << "You have improved during the last 5 sessions by: 8%.\r\r"
                            << "8";
        // The amount is the size of the change without a sign, 8 for a fall from 78 to 70. The
        // sentence has two line breaks in its middle, so paragraphs() would split it; trend() uses
        // between() instead.
        QTest::newRow("down")
            << "78"
            << "70"
            << "Your average score for this chapter has gone down over the last 5 sessions by: "
               "8%.\r\rI would recommend that you reveiw this chapter a few more times to "
               "increase the last 5 session score. \r\r"
            << "8";
        // No change gives an empty amount, not "0".
        QTest::newRow("equal") << "75"
                               << "75"
                               << "Your average score for the last 5 sessions is the same as it "
                                  "was for the last 10 sessions.\r\r"
                               << "";
        // As text "10" sorts before "9" and would read as a fall; as numbers it is a gain of 1.
        QTest::newRow("compared as numbers") << "9"
                                             << "10"
                                             << "You have improved during the last 5 sessions "
                                                "by: 1%.\r\r"
                                             << "1";
    }
    void trend()
    {
        QFETCH(QString, last10);
        QFETCH(QString, last5);
        QFETCH(QString, sentence);
        QFETCH(QString, amount);
        ChapterInputs in = chapter();
        in.average10 = last10;
        in.average5 = last5;
        // The left marker includes two line breaks, so it matches the last 5 sessions line and not
        // the last 10 line, which ends in one. This matters when both averages are 75. "There are
        // " begins the question count that comes next.
        QCOMPARE(between(chapterNarrative(in), "Sessions: " + last5 + "%.\r\r", "There are "),
                 sentence);
        QCOMPARE(chapterTrendAmount(in), amount);
    }

    void ending_data()
    {
        // The ending depends on the first two bands added together against the last two. The
        // middle band, 70 to 79, counts for neither side.
        QTest::addColumn<QStringList>("bands"); // columns 6 to 10
        QTest::addColumn<QString>("answered");
        QTest::addColumn<QString>("ending");
        const QString poor = QStringLiteral(
            "Unfortunately, you had more poor sessions than good sessions, therefore we would "
            "recommend that you spend more time on this chapter?");
        const QString mastered = QStringLiteral(
            "You have more sessions were you excelled than sessions in which you did poorly, and "
            "since you have answered all the questions in this chapter, you have basically "
            "mastered this chapter and can move on to another one.");
        const QString unfinished = QStringLiteral(
            "You still have questions in this chapter that have been unanswered.  You should go "
            "back and complete the chapter.  You can load unanswered questions from the Table Of "
            "Contents window.");
        const QString equal = QStringLiteral(
            "You have an equal number of good sessions as poor sessions.  You may want to spend a "
            "bit more time working on this chapter.");
        // Weak sessions are 2 + 3 = 5 against 1 + 1 = 2 good ones. The next row differs only in
        // the answered count and expects the same text, so that count has no say here.
        QTest::newRow("weak, all answered") << QStringList{"2", "3", "0", "1", "1"} << "40" << poor;
        QTest::newRow("weak, some answered")
            << QStringList{"2", "3", "0", "1", "1"} << "38" << poor;
        // Here 1 weak session stands against 3 + 1 = 4 good ones, and now the answered count
        // decides: 40 of 40 is mastered, 38 is unfinished.
        QTest::newRow("excelled, all answered")
            << QStringList{"1", "0", "0", "3", "1"} << "40" << mastered;
        QTest::newRow("excelled, some answered")
            << QStringList{"1", "0", "0", "3", "1"} << "38" << unfinished;
        // The question counts are compared as written.
        QTest::newRow("excelled, same count written apart")
            << QStringList{"1", "0", "0", "3", "1"} << "040" << unfinished;
        // Seven borderline sessions leave 0 against 0, which counts as equal. The next row reaches
        // the same ending with 2 + 1 against 3 + 0.
        QTest::newRow("only borderline") << QStringList{"0", "0", "7", "0", "0"} << "40" << equal;
        QTest::newRow("as many") << QStringList{"2", "1", "0", "3", "0"} << "38" << equal;
    }
    void ending()
    {
        QFETCH(QStringList, bands);
        QFETCH(QString, answered);
        QFETCH(QString, ending);
        ChapterInputs in = chapter();
        in.calculate50 = bands[0];
        in.calculate70 = bands[1];
        in.over80 = bands[2];
        in.over90 = bands[3];
        in.got100 = bands[4];
        in.totalAnswered = answered;
        in.unanswered = QStringLiteral("0");
        const QString text = chapterNarrative(in);
        // The line breaks on both sides make sure that the ending is the whole last paragraph. The
        // full text is printed on failure, as a plain false would not show which ending came out.
        QVERIFY2(text.endsWith("\r\r" + ending + "\r\r"), qPrintable(text));
        // The "answered all" sentence must appear for "40" and stay away otherwise, also for
        // "040". The 40 is the question count set in chapter(), so the two have to change
        // together.
        QCOMPARE(text.contains(QLatin1String("You have answered all of them at least once.\r\r")),
                 answered == QLatin1String("40"));
    }

    // Without unanswered questions the "You still have" line goes, and its closing line breaks
    // must move up behind the count of correct answers.
    void chapterNothingUnanswered()
    {
        ChapterInputs in = chapter();
        in.unanswered = QStringLiteral("0");
        QVERIFY(chapterNarrative(in).contains(
            QLatin1String("Correctly answered questions = 32\r\rBased on the questions")));
    }
};

// The class uses Q_OBJECT inside a source file, so the moc output is included below it; without
// that include the meta-object code would be missing when linking.
TARNWICK_TEST_MAIN(TestResultsAdvice)
#include "tst_resultsadvice.moc"
