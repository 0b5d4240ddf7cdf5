/*
 * Turns study figures that arrive as text into the advice paragraphs shown to the user, one text
 * for the whole application and one for a single chapter. The figures go into the sentences as
 * they stand, while countVal turns them into numbers wherever a comparison, a sort or a sum needs
 * one. Wording that depends on a range comes from constant tables searched by bandFor; the
 * remaining choices are plain branches. Both texts are built strictly top to bottom by appending,
 * so the order of the statements is the order of the paragraphs. Nothing is kept between calls,
 * and the inputs are not changed.
 */
#include "ResultsAdvice.h"

#include "Values.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// The texts separate their lines with a bare carriage return, character 13, and contain no line
// feed.
const QChar CR(13);
// As the upper bound of a table's last row it accepts any value, so a search of that table cannot
// run off the end.
const qint64 kNoLimit = std::numeric_limits<qint64>::max();

QString breaks(int n)
{
    // The first break ends the current line and each further one adds an empty line, so breaks(2)
    // makes a paragraph gap. A count of 0 gives an empty string.
    return QString(n, CR);
}

// The score sentence follows the score itself. 70 and 79 take the borderline text, 80 to 90
// the commendable one: both of them still ask for a higher score.
struct ScoreBand
{
    // Inclusive upper bound. The lower bound is implied by the row before, so the rows must stay
    // in ascending order.
    qint64 highest;
    // Starts with the percent sign because the score is appended directly in front of it. It is
    // read as Latin-1, one byte per character, so the wording has to stay within plain ASCII to
    // come out right whatever the source encoding.
    const char *text;
};
// A score of 79 passes over 49, 59 and 69 and stops at the 79 row; 80 goes on to the 90 row, and
// 91 or more reaches the last one. A negative score would take the first row.
const ScoreBand kScoreBands[] = {
    {49,
     "% is just terrible.  Unless you begin studying sincerely soon, passing a promotional or "
     "certification exam maybe impossible."},
    {59,
     "% is just not a good score at all.  Unless you begin studying sincerely soon, passing a "
     "promotional or certification exam maybe impossible."},
    {69,
     "% is just not good enough a score to pass a promotional or certification exam.  You need "
     "to spend more time studying."},
    {79,
     "% is borderline in my opinion.  You may barely pass, but you certainly will not excel on "
     "your exam.  You need to get this score at least over 80%.  Working a little harder will "
     "go along way in achieving success.  Simply put, your reap what you sow."},
    {90,
     "% is a commendable score.  You should pass your certification or promotional exam "
     "without any propblems.  I would strive to increase your score to over 90% so you provide "
     "yourself with a solid safety net"},
    {kNoLimit,
     "% is a superior score.  You should excel on your certification or promotional exam "
     "without any propblems. This is the kind of score that will get you promoted, or put you "
     "at the top of your class in a certification exam."},
};

// The study-time sentence, by hours and by whether the score reaches 80. One hour still
// counts as hardly any study.
struct StudyBand
{
    // Inclusive upper bound in whole hours, ascending from row to row as in ScoreBand.
    qint64 highestHours;
    // The hours are printed between prefix and text, which is why the prefixes end with a blank
    // and the texts begin with one. The low pair serves scores under 80, the high pair 80 and
    // above.
    const char *lowPrefix;
    const char *lowText;
    const char *highPrefix;
    const char *highText;
};
// With 3 hours the search passes the 1 row and stops at 5. A score of 85 then reads "Spending only
// 3 hours is probably not enough time", while a score of 60 starts with "Spending 3 hours" and
// goes on to ask for at least 20 hours.
const StudyBand kStudyBands[] = {
    {1, "Spending ",
     " hours is basically like not studying at all. You need to put in at least 20 hours or "
     "more using this product, if you want to do well on your exam. What you put into this for "
     "effort will reflect in the final outcome.",
     "Spending only ",
     " hours is basically like not studying at all. But looking at your score, it looks like "
     "your off to a good start. Keep going with the software and put more time in."},
    {5, "Spending ",
     " hours is probably not enough time to ensure that you have a full grasp of the material "
     "needed to excel on your exam. You need to put in at least 20 hours or more using this "
     "product, if you want to do well on your exam. What you put into this for effort will "
     "reflect in the final outcome.",
     "Spending only ",
     " hours is probably not enough time to ensure that you have a full grasp of the material "
     "needed to excel on your exam. But looking at your score, it looks like your off to a good "
     "start. Keep going with the software and put more time in."},
    {10, "Spending ",
     " hours shows that you have real dedication towards learning the material.   But your "
     "score indicates that your level of competence is not sufficient to score well on your "
     "exam.  Don't give up.  Keep trying and watch your score improve.",
     "Spending ",
     " hours shows that you have real dedication towards learning the material. Looking at your "
     "score, it indicates that you are progressing extremely well.  Keep trying and watch your "
     "score improve"},
    {15, "Spending ",
     " hours shows shows genuine dedication towards learning the material.   But your score "
     "indicates that your level of competence is not sufficient to score well on your exam.  "
     "Don't give up.  Keep trying and watch your score improve.",
     "Spending ",
     " hours shows shows genuine dedication towards learning the material.  Looking at your "
     "score, it indicates that you are progressing extremely well.  Keep trying and watch your "
     "score improve"},
    {kNoLimit, "Spending ",
     " hours shows your superior dedication to excel on your exam.   But your score indicates "
     "that your level of competence is not sufficient to score well on your exam.  You have "
     "spent a lot of time studying. Don't give up.  Keep trying and watch your score improve.",
     "Spending ",
     " hours shows genuine dedication towards learning the material.  Looking at your score, "
     "it indicates that you are moving closer to mastering this material.  Keep trying and "
     "watch your score improve"},
};

// Also the size of kClosings, so raising it without adding closing sentences would leave null
// pointers at the end of that array.
const int kMostListed = 5;

// Closing sentences by listed count, from 1. Two chapters read like three, four and five.
const char *const kClosings[kMostListed] = {
    "I would concentrate on this chapter right now and make sure you master the information "
    "contained in them.",
    "I would concentrate on these 2 chapters right now and make sure you master the information "
    "contained in them.",
    "I would concentrate on these 3 chapters right now and make sure you master the information "
    "contained in them.",
    "I would concentrate on these 4 chapters right now and make sure you master the information "
    "contained in them.",
    "I would concentrate on these 5 chapters right now and make sure you master the information "
    "contained in them.",
};

// Finds the first row whose upper bound is not below the value. The bound is passed as a member
// pointer so that one search serves both tables, although their bound fields have different names.
template<typename Band, std::size_t N>
const Band &bandFor(const Band (&bands)[N], qint64 value, qint64 Band::*highest)
{
    // The result is dereferenced without a check for the end, so a table passed here must finish
    // with a kNoLimit row. The reference returned points into the table itself, not into a copy.
    return *std::find_if(std::begin(bands), std::end(bands),
                         [&](const Band &band) { return value <= band.*highest; });
}

// The rows lowest average first, equal averages in their stored order: the order of the
// worst-first list before the user sorts it by another column.
QList<WorstChapter> worstFirst(QList<WorstChapter> rows)
{
    // The averages are compared as numbers, since as text "100" would sort before "45". The
    // chapter number breaks ties: averages 60, 45, 45 with numbers 1, 7, 3 come out as 45 (3), 45
    // (7), 60 (1).
    const auto key = [](const WorstChapter &row) {
        return std::pair(countVal(row.average), countVal(row.number));
    };
    // Stable, so rows that agree in both average and number keep the order in which they came.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const WorstChapter &a, const WorstChapter &b) { return key(a) < key(b); });
    // The list was taken by value, so the sort leaves the caller's rows in their own order.
    return rows;
}

} // namespace

// How many chapters the worst-first list in overallSummary shows: the requested count, held to the
// range 0 to kMostListed and to the rows that exist.
int listedChapterCount(const OverallInputs &in)
{
    // A negative request becomes 0 and 8 becomes 5. The clamp is done in 64 bits, before the value
    // is narrowed to int.
    const qint64 count = std::clamp<qint64>(countVal(in.chapterCount), 0, kMostListed);
    // With 5 requested but 3 rows present the result is 3. The callers may therefore use any index
    // below the result on the rows, and the result less one on kClosings when it is at least 1.
    return int(std::min<qint64>(count, in.worst.size()));
}

QString overallSummary(const OverallInputs &in)
{
    // Taken before it is known whether there is a score at all, so each use further down has to
    // stand behind the scored flag.
    const qint64 score = countVal(in.score);
    // Nothing answered since the last reset leaves the score empty, and no finished test
    // leaves no session: such a figure is neither printed blank nor judged as 0.
    const bool scored = !in.score.trimmed().isEmpty();
    // Independent of scored: a score can exist without a finished session and the other way round,
    // so the two flags steer different paragraphs.
    const bool tested = countVal(in.sessions) > 0;
    QString text = QStringLiteral("Summary And Recommendations For ") + in.name + breaks(2);
    // Both wordings end in "a total of ", because the hours and minutes appended next complete the
    // sentence in either case.
    text += tested ? QStringLiteral("Since you began using this software app, you have completed ")
            + in.sessions + QStringLiteral(" sessions, and have spent a total of ")
                   : QStringLiteral("You have not completed any sessions yet, and have spent a "
                                    "total of ");
    text += in.hours + QStringLiteral(" hours and ") + in.minutes
        + QStringLiteral(" minutes studying. ");
    text += QStringLiteral("Of the ") + in.totalQuestions
        + QStringLiteral(" questions in the application, you have answered a total of ")
        + in.totalAnswered + QStringLiteral(" questions. In doing so, you have answered ")
        + in.incorrect + QStringLiteral(" questions incorrectly and ") + in.correct
        + QStringLiteral(" questions correctly. ");
    // Used in both branches below; with a count of 0 the sentence about open questions is dropped
    // instead of printing a zero.
    const bool unanswered = countVal(in.unanswered) >= 1;
    if (scored) {
        text += QStringLiteral("Based on the questions that you did answer, your overall score is ")
            + in.score + QStringLiteral("%, ");
        if (unanswered)
            text += QStringLiteral("however, you have ") + in.unanswered
                + QStringLiteral(" questions you still need to answer. ");
    } else {
        text += QStringLiteral("You have no overall score yet. ");
        if (unanswered)
            text += QStringLiteral("You have ") + in.unanswered
                + QStringLiteral(" questions you still need to answer. ");
    }
    text += breaks(2);

    // Both sentences weigh the score.
    if (scored) {
        // The band is picked by the number but the score is printed as it was given: 85 falls in
        // the 90 row and reads "85% is a commendable score."
        text += in.score + QLatin1String(bandFor(kScoreBands, score, &ScoreBand::highest).text)
            + breaks(2);
        const StudyBand &study = bandFor(kStudyBands, countVal(in.hours), &StudyBand::highestHours);
        // The limit of 80 matches the score table, where 80 is the first commendable score, so the
        // two sentences do not contradict each other.
        const bool high = score >= 80;
        text += QLatin1String(high ? study.highPrefix : study.lowPrefix) + in.hours
            + QLatin1String(high ? study.highText : study.lowText) + breaks(2);
    }

    // Tested before the session check, so a perfect score replaces the list of worst chapters even
    // when sessions exist. Without a perfect score and without a session, neither paragraph
    // appears.
    if (scored && score == 100) {
        text += QStringLiteral("Your score is absolutely perfect!  Great Job!") + breaks(3);
    } else if (tested) {
        // The heading keeps "top 5" however many chapters follow.
        text += QStringLiteral("Your top 5 worst scoring chapters in order are: ") + breaks(2);
        // Counted on the unsorted rows, which is fine because sorting does not change how many
        // there are. It keeps the index in the loop below inside the list.
        const int listed = listedChapterCount(in);
        const QList<WorstChapter> worst = worstFirst(in.worst);
        for (int r = 0; r < listed; ++r)
            text += QStringLiteral("%1) ").arg(r + 1) + worst[r].chapter + QStringLiteral(" - ")
                + worst[r].average + QStringLiteral(" %") + breaks(1);
        // The closing for one chapter is at index 0, so an empty list must skip this line or the
        // index would be -1.
        if (listed >= 1)
            text += breaks(1) + QLatin1String(kClosings[listed - 1]);
        text += breaks(2);
    }
    // The reminder points at the questions answered wrongly: with no score and none of them
    // in the memory there is nothing to load.
    if (scored || countVal(in.incorrect) >= 1)
        text += QStringLiteral(
                    "Just a reminder, you can improve your score significantly by "
                    "concentrating on the questions you incorrectly answered.  You can load "
                    "these by clicking the Load Incorrectly Answered Questions button below.")
            + breaks(2);
    return text;
}

// The size of the change between the two averages, without a sign: 72 over ten sessions and 80
// over five give 8, and so do 80 and 72. Equal averages give an empty string, and the direction
// has to be told by the caller's wording.
QString chapterTrendAmount(const ChapterInputs &in)
{
    const qint64 last10 = countVal(in.average10);
    const qint64 last5 = countVal(in.average5);
    return last10 == last5 ? QString() : fmt0(last10 < last5 ? last5 - last10 : last10 - last5);
}

// Unlike overallSummary, this text does not look for an empty score or for zero sessions; the
// figures are printed whatever they hold.
QString chapterNarrative(const ChapterInputs &in)
{
    QString text = QStringLiteral("Statistics For Chapter - ") + in.chapter + breaks(2);
    text += QStringLiteral("You have spent a total of ") + in.hours + QStringLiteral(" hours and ")
        + in.minutes + QStringLiteral(" minutes studying this chapter. ") + breaks(2);
    text += QStringLiteral("The number of times you accessed this chapter: ") + in.sessions
        + QStringLiteral(" times. ") + breaks(2);
    text += QStringLiteral("Lowest Score: ") + in.lowScore + QStringLiteral("%.") + breaks(1);
    text += QStringLiteral("Highest Score: ") + in.highScore + QStringLiteral("%.") + breaks(1);
    text += QStringLiteral("Your Overall Average Score Is: ") + in.average + QStringLiteral("%.")
        + breaks(2);
    text += QStringLiteral("Average Score For The Last 10 Sessions: ") + in.average10
        + QStringLiteral("%.") + breaks(1);
    text += QStringLiteral("Average Score For The Last 5 Sessions: ") + in.average5
        + QStringLiteral("%.") + breaks(2);

    const qint64 last10 = countVal(in.average10);
    const qint64 last5 = countVal(in.average5);
    // The same two numbers that chapterTrendAmount compares, so in the two unequal branches the
    // amount it returns is never empty. A higher average over the last 5 than over the last 10
    // counts as improvement.
    if (last10 < last5) {
        text += QStringLiteral("You have improved during the last 5 sessions by: ")
            + chapterTrendAmount(in) + QStringLiteral("%.") + breaks(2);
    } else if (last10 == last5) {
        text += QStringLiteral("Your average score for the last 5 sessions is the same as it was "
                               "for the last 10 sessions.")
            + breaks(2);
    } else {
        text += QStringLiteral("Your average score for this chapter has gone down over the last 5 "
                               "sessions by: ")
            + chapterTrendAmount(in) + QStringLiteral("%.") + breaks(2)
            + QStringLiteral("I would recommend that you reveiw this chapter a few more times to "
                             "increase the last 5 session score. ")
            + breaks(2);
    }

    // The texts are compared, not their values.
    const bool allAnswered = in.questionsChapter == in.totalAnswered;
    text += QStringLiteral("There are ") + in.questionsChapter
        + QStringLiteral(" questions in this chapter.") + breaks(1);
    // The parentheses keep the paragraph gap outside the choice; without them it would belong to
    // the second wording alone, and the next line would run on from "at least once."
    text += (allAnswered ? QStringLiteral("You have answered all of them at least once.")
                         : QStringLiteral("You have answered a total of ") + in.totalAnswered
                     + QStringLiteral(" questions."))
        + breaks(2);
    text += QStringLiteral("Incorrectly answered questions =  ") + in.incorrect + breaks(1);
    text += QStringLiteral("Correctly answered questions = ") + in.correct + breaks(1);
    // Either way one empty line follows: the sentence brings its own two breaks, while without it
    // a single break is enough, since the line above has already ended.
    if (countVal(in.unanswered) >= 1)
        text += QStringLiteral("You still have ") + in.unanswered
            + QStringLiteral(" questions you still need to answer. ") + breaks(2);
    else
        text += breaks(1);
    text += QStringLiteral("Based on the questions that you did answer and what is stored in the "
                           "Question Memory, your overall score is ")
        + in.score + QStringLiteral("%. ") + breaks(2);
    text += QStringLiteral("Lets look at some other statistics. ") + breaks(2);
    text += QStringLiteral("Sessions You Scored Under 50%: ") + in.calculate50 + QStringLiteral(".")
        + breaks(1);
    text += QStringLiteral("Sessions You Scored Under 70%: ") + in.calculate70 + QStringLiteral(".")
        + breaks(1);
    // The field names do not give the ranges: over80 is printed as the 70 to 79 count, and over90
    // below as the 80 to 99 count.
    text += QStringLiteral("Sessions You Scored 70 - 79%: ") + in.over80 + QStringLiteral(".")
        + breaks(1);
    text += QStringLiteral("Sessions You Scored 80 - 99%: ") + in.over90 + QStringLiteral(".")
        + breaks(1);
    text += QStringLiteral("Sessions You Scored 100%: ") + in.got100 + QStringLiteral(".")
        + breaks(2);

    // The sessions are gathered into three groups for the verdict. With counts of 1 and 3 here,
    // weak is 4; with 4 and 2 in the top two ranges, excelled is 6.
    const qint64 weak = countVal(in.calculate50) + countVal(in.calculate70);
    const qint64 borderline = countVal(in.over80);
    const qint64 excelled = countVal(in.over90) + countVal(in.got100);
    text += QStringLiteral("There are ") + fmt0(weak)
        + QStringLiteral(" sessions in this chapter that you were very weak in.") + breaks(2);
    text += QStringLiteral("You were borderline in ") + fmt0(borderline)
        + QStringLiteral(" sessions.") + breaks(2);
    text += QStringLiteral("You excelled in ") + fmt0(excelled) + QStringLiteral(" sessions.")
        + breaks(2);

    // Borderline sessions play no part in the verdict. With weak 4 and excelled 6, a fully
    // answered chapter counts as mastered and a partly answered one sends the user back to it.
    // Equal counts, including none on either side, fall through to the last text, whether or not
    // all questions are answered.
    if (excelled < weak)
        text += QStringLiteral("Unfortunately, you had more poor sessions than good sessions, "
                               "therefore we would recommend that you spend more time on this "
                               "chapter?");
    else if (excelled > weak && allAnswered)
        text
            += QStringLiteral("You have more sessions were you excelled than sessions in which you "
                              "did poorly, and since you have answered all the questions in this "
                              "chapter, you have basically mastered this chapter and can move on "
                              "to another one.");
    else if (excelled > weak)
        text += QStringLiteral("You still have questions in this chapter that have been "
                               "unanswered.  You should go back and complete the chapter.  You can "
                               "load unanswered questions from the Table Of Contents window.");
    else
        text += QStringLiteral("You have an equal number of good sessions as poor sessions.  You "
                               "may want to spend a bit more time working on this chapter.");
    text += breaks(2);
    return text;
}
