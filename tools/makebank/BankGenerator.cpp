/*
 * Fills an empty question database with invented chapters, questions, answers, study history and
 * terms that come out identical on each run with the same options. generateBank checks its
 * preconditions, then runs the insert steps in a fixed order inside one transaction, stopping at
 * the first that fails. The steps share one Generator, so each random draw depends on the number
 * of draws before it: adding, removing or reordering a draw changes all the generated data after
 * it. Chapter names are built once and passed to the steps, which keeps the text that links the
 * tables the same.
 */
#include "BankGenerator.h"

#include "Database.h"
#include "DatabaseRecord.h"
#include "Transaction.h"
#include "Values.h"

#include <QDate>
#include <QDebug>
#include <QSet>
#include <QStringList>

#include <array>
#include <random>

namespace {

// First-aid vocabulary, so that generated text reads, sorts and compresses roughly like the
// shipped bank's.
const char kWordText[]
    = "patient airway breathing circulation pulse pressure bleeding wound dressing bandage "
      "splint fracture shock oxygen mask cannula rescuer scene safety assessment history "
      "allergy medication dose injection seizure stroke chest pain cardiac arrest "
      "compression ventilation defibrillator rhythm heart rate skin color temperature burn "
      "scald poison overdose trauma spine neck collar stretcher transport hospital report "
      "radio partner responsive unresponsive conscious confused alert verbal painful "
      "stimulus glucose diabetic asthma inhaler wheezing choking infant child adult "
      "elderly pregnant delivery newborn cord bystander consent refusal protocol medical "
      "direction triage tag incident hazard exposure gloves eye protection sterile gauze "
      "tourniquet direct elevation abdomen pelvis femur ankle wrist shoulder head injury "
      "concussion pupils reaction sweating nausea vomiting dehydration heat cold "
      "hypothermia frostbite drowning snakebite sting swelling hives anaphylaxis "
      "epinephrine auto-injector position recovery supine prone lateral immediately "
      "carefully gently quickly first next after before during while until the a an of to "
      "with and or in on for should";

// Each entry is far shorter than the 80 characters that stem() asks for at least, so random words
// always follow the opening.
constexpr std::array kOpenings = {
    "Which of the following",
    "What is the first step when",
    "A rescuer arriving at the scene finds",
    "When assessing",
    "The most appropriate treatment for",
    "Which sign best indicates",
    "During transport of",
    "Before moving",
    "A bystander reports",
    "The correct order of care for",
};

// Notes that carry one of the markers the review lists look for.
constexpr std::array kMarkers = {"NTQ", "CodeRQ", "SCQ"};

// Indexed by the answer number 0 to 3, in the same order as the options stored in columns A to D.
const QString kLetters = QStringLiteral("ABCD");

// Deterministic text and numbers. mt19937's sequence is fixed by the C++ standard, its
// distributions are not: drawing from the raw sequence keeps a bank the same with every
// standard library.
class Generator
{
public:
    // Result lies in 0 to n - 1. For n == 0 it returns 0 without a draw, which avoids a division
    // by zero and leaves the sequence where it was.
    quint32 below(quint32 n) { return n == 0 ? 0 : quint32(m_rng() % n); }
    // Both ends are included: between(0, 2) calls below(3) and gives 0, 1 or 2. It needs low <=
    // high.
    int between(int low, int high) { return low + int(below(quint32(high - low + 1))); }
    // below(100) gives 0 to 99, so percent(30) is true for the 30 values 0 to 29. It takes one
    // draw whatever the outcome.
    bool percent(int p) { return below(100) < quint32(p); }

    QString word() { return m_words.at(below(quint32(m_words.size()))); }

    // Words up to a length drawn from [minLength, maxLength], closing punctuation included.
    QString text(const QString &opening, int minLength, int maxLength, QChar end)
    {
        // A null end means no closing character; otherwise one place is kept free for it in the
        // target, the minimum and the final cut.
        const int room = end.isNull() ? 0 : 1;
        // One target is drawn per text, so lengths vary over the whole range instead of gathering
        // at the maximum.
        const int target = between(minLength, maxLength) - room;
        QString out = opening;
        for (;;) {
            const QString next = word();
            // Length after adding the word, with the joining space counted unless the text is
            // still empty.
            const qsizetype grown = out.size() + (out.isEmpty() ? 0 : 1) + next.size();
            // The minimum wins over the target: a text that is still too short takes the next word
            // even if that passes the target. The word drawn last is dropped, but its draw has
            // been used.
            if (grown > target && out.size() >= minLength - room)
                break;
            if (!out.isEmpty())
                out += u' ';
            out += next;
        }
        // The last word may have been added past the target to reach the minimum; this cut holds
        // the upper limit, in mid-word if need be.
        out.truncate(maxLength - room);
        if (!out.isEmpty())
            out[0] = out[0].toUpper();
        // Added after the cut, so the closing character is never lost and the total stays within
        // maxLength.
        if (!end.isNull())
            out += end;
        return out;
    }

    QString stem()
    {
        const QString opening = QString::fromLatin1(kOpenings[below(kOpenings.size())]);
        return text(opening, 80, 200, u'?');
    }
    QString option() { return text({}, 20, 60, QChar()); }

private:
    // The fixed seed makes each new Generator start the same sequence, so equal options give equal
    // banks.
    std::mt19937 m_rng{42};
    // Splitting is on single spaces, so each fragment of kWordText except the last must end with
    // one; without it two words would merge, and a double space would yield an empty word.
    const QStringList m_words = QString::fromLatin1(kWordText).split(u' ');
};

QString chapterName(int number, int width)
{
    // Pads the number with zeros to the given width: number 7 with width 3 gives "Chapter 007 -
    // Generated".
    return QStringLiteral("Chapter %1 - Generated").arg(number, width, 10, QLatin1Char('0'));
}

bool insertChapters(Database &db, Generator &gen, const QStringList &names)
{
    const QString sql = QStringLiteral(
        "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES (?, ?, ?, ?)");
    for (const QString &name : names) {
        // Some chapters have been studied for a while; the others have no time yet (NULL,
        // as a chapter that the user adds).
        QVariant minutes, hours;
        // About a third of the chapters get times. For the rest both variants stay invalid, which
        // binds as NULL, and no minutes or hours are drawn.
        if (gen.percent(35)) {
            minutes = fmt0(gen.between(0, 59));
            hours = fmt0(gen.between(0, 40));
        }
        if (!db.SQLExecute(sql, {name, QStringLiteral("E"), minutes, hours}))
            return false;
    }
    return true;
}

bool insertQuestions(Database &db, Generator &gen, const QStringList &chapters, int questions)
{
    const QString x = QStringLiteral("X");
    const int chapterCount = int(chapters.size());
    // Runs on across chapters, while qnum starts again at 1 in each of them.
    qint64 call = 0;
    // With 10 questions over 3 chapters, the share is 3 and the remainder 1, so the chapters get
    // 4, 3 and 3. The divisor is not zero because generateBank refuses options without chapters.
    for (int c = 0; c < chapterCount; ++c) {
        // Even spread: the first (questions % chapters) chapters take one more.
        const int inChapter = questions / chapterCount + (c < questions % chapterCount ? 1 : 0);
        for (int qnum = 1; qnum <= inChapter; ++qnum) {
            ++call;
            // Correct answers cycle through A, B, C, D by call number, so they are evenly spread
            // and cost no draw: call 1 gives A, call 4 gives D, call 5 gives A again.
            const int answer = int((call - 1) % 4);
            const QString stem = gen.stem();
            QStringList options;
            for (int i = 0; i < 4; ++i)
                options << gen.option();

            // About 30% answered, a third of those wrongly (X, about 10% of the bank);
            // Elephant outlives cleared X marks, so some unanswered ones keep it.
            const bool answered = gen.percent(30);
            const bool wrong = answered && gen.percent(33);
            // A wrong answer always sets the mark; the 6% draw is made only for the others,
            // answered correctly or not answered.
            const bool elephant = wrong || gen.percent(6);
            QString snoop;
            if (answered) {
                // Adding 1 to 3 modulo 4 can reach each letter but the correct one. With answer 3
                // (D) and a draw of 1, (3 + 1 + 1) % 4 is 1, so B is stored.
                const int chosen = wrong ? (answer + 1 + gen.between(0, 2)) % 4 : answer;
                snoop = kLetters.at(chosen);
            }
            QString memo;
            if (gen.percent(20)) {
                // One memo in ten starts with a marker, about 2% of all questions. The 3 must
                // match the number of entries in kMarkers. text() keeps the marker whole at the
                // start, as its first letter is already a capital.
                const QString marker
                    = gen.percent(10) ? QString::fromLatin1(kMarkers[gen.below(3)]) : QString();
                memo = gen.text(marker, 40, 300, u'.');
            }
            const QString ff = gen.percent(75) ? QStringLiteral("1") : QStringLiteral("2");

            DatabaseRecord record;
            record.Column(QStringLiteral("Question"), stem);
            record.Column(QStringLiteral("Answer"), kLetters.mid(answer, 1));
            record.Column(QStringLiteral("QNUM"), fmt0(qnum));
            record.Column(QStringLiteral("A"), options.at(0));
            record.Column(QStringLiteral("B"), options.at(1));
            record.Column(QStringLiteral("C"), options.at(2));
            record.Column(QStringLiteral("D"), options.at(3));
            record.Column(QStringLiteral("Chapter"), chapters.at(c));
            record.Column(QStringLiteral("Picture"), QString());
            record.Column(QStringLiteral("Call"), fmt0(call));
            // Columns E and Elephant get the same value, while X is set only for a wrong answer,
            // so a row with E but no X stands for a cleared mark.
            record.Column(QStringLiteral("E"), elephant ? x : QString());
            record.Column(QStringLiteral("X"), wrong ? x : QString());
            record.Column(QStringLiteral("Memo"), memo);
            record.Column(QStringLiteral("FF"), ff);
            record.Column(QStringLiteral("Elephant"), elephant ? x : QString());
            record.Column(QStringLiteral("Snoop"), snoop);
            record.Column(QStringLiteral("Teach"), QString());
            record.Column(QStringLiteral("Remember"), answered ? x : QStringLiteral("R"));
            record.Column(QStringLiteral("XX"), QString());
            // A negative result means failure; returning at once lets generateBank give up the
            // whole transaction.
            if (db.InsertRecord(QStringLiteral("Questions"), record) < 0)
                return false;
        }
    }
    return true;
}

bool insertHistory(Database &db, Generator &gen, const QStringList &chapters, int rows)
{
    const QString sql
        = QStringLiteral("INSERT INTO Remember (Score, Chapter, Date) VALUES (?, ?, ?)");
    // Oldest first, spread over about three years.
    const QDate first(2022, 1, 3);
    const qint64 days = 3 * 365;
    // Row i falls i * 1095 / rows days after the first date. With 10000 rows, about nine share a
    // day and the last one, i = 9999, lands on day 1094. Dates never go backwards, so insertion
    // order is also date order.
    for (int i = 0; i < rows; ++i) {
        const QString score = fmt0(gen.between(0, 100));
        const QString &chapter = chapters.at(int(gen.below(quint32(chapters.size()))));
        const QString date = shortDate(first.addDays(qint64(i) * days / rows));
        if (!db.SQLExecute(sql, {score, chapter, date}))
            return false;
    }
    return true;
}

// Each chapter's stored high score becomes its best generated session, as if every session
// had been taken in the program; a chapter without sessions keeps "E", so the results window
// lists exactly the chapters that have a history.
bool setHighScores(Database &db)
{
    // Scores are bound as text, so the maximum is taken over integers: compared as text, "95"
    // would beat "100". The join touches only chapters found in Remember.
    return db.SQLExecute(QStringLiteral(
        "UPDATE Chapters SET Line = best.Line FROM (SELECT Chapter, "
        "CAST(max(CAST(Score AS INTEGER)) AS TEXT) AS Line FROM Remember GROUP BY Chapter) "
        "AS best WHERE Chapters.Chapter = best.Chapter"));
}

bool insertTerms(Database &db, Generator &gen, const QStringList &chapters, int rows)
{
    const QString sql = QStringLiteral("INSERT INTO Terms (terms, def, chapter) VALUES (?, ?, ?)");
    // Look-ups by term find the first match; distinct terms keep every row reachable.
    QSet<QString> seen;
    for (int i = 0; i < rows; ++i) {
        QString term;
        do {
            // Upper-casing the key makes terms that differ only in case count as duplicates; a
            // duplicate is thrown away and drawn again.
            term = gen.text({}, 6, 30, QChar());
        } while (seen.contains(term.toUpper()));
        seen.insert(term.toUpper());
        const QString definition = gen.text({}, 40, 200, u'.');
        const QString &chapter = chapters.at(int(gen.below(quint32(chapters.size()))));
        if (!db.SQLExecute(sql, {term, definition, chapter}))
            return false;
    }
    return true;
}

// The rows the program expects to find, as the shipped SQL makes them, unless the SQL
// given to makebank made them already.
bool insertStartingRows(Database &db, const QString &chapter)
{
    // The values bind by position, so their order must follow the 18 column names. The chapter is
    // the first generated one, which insertChapters adds later in the same transaction.
    if (val(db.readValue(QStringLiteral("SELECT count(*) FROM Settings1")).value_or(QString())) == 0
        && !db.SQLExecute(
            QStringLiteral("INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, "
                           "backcolor, balloon, skin, state, Correct, Incorrect, Score, Count, "
                           "Total, Chapter, Date1, Time1, User, First) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("System"), QStringLiteral("0"), QStringLiteral("10"),
             QStringLiteral("#000080"), QStringLiteral("#000000"), QStringLiteral("00:00"),
             QStringLiteral("Marrowdale 1"), QStringLiteral("Bypass Answer Button"),
             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
             QStringLiteral("1"), chapter, QString(), QString(), QString(), QString()}))
        return false;
    if (val(db.readValue(QStringLiteral("SELECT count(*) FROM Recall")).value_or(QString())) == 0
        && !db.SQLExecute(
            QStringLiteral("INSERT INTO Recall (Chapter, Count, Time) VALUES (?, ?, ?)"),
            {QString(), QStringLiteral("Normal"), QString()}))
        return false;
    return true;
}

} // namespace

bool GeneratorOptions::parse(const QString &text)
{
    // Works on a copy, so a bad item anywhere leaves the object unchanged, and sizes that the text
    // doesn't name keep their present values.
    GeneratorOptions parsed = *this;
    QSet<QString> given;
    for (const QString &item : text.split(u',')) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq < 0)
            return false;
        const QString key = item.left(eq).trimmed();
        bool ok = false;
        const int value = item.mid(eq + 1).trimmed().toInt(&ok);
        // Zero, negative, non-numeric and out-of-range numbers are refused, as is a key given
        // twice. An empty item, as from a trailing comma, already failed for want of an equals
        // sign.
        if (!ok || value <= 0 || given.contains(key))
            return false;
        given.insert(key);
        if (key == QLatin1String("questions"))
            parsed.questions = value;
        else if (key == QLatin1String("chapters"))
            parsed.chapters = value;
        else if (key == QLatin1String("history"))
            parsed.history = value;
        else if (key == QLatin1String("terms"))
            parsed.terms = value;
        else
            return false;
    }
    *this = parsed;
    return true;
}

bool generateBank(Database &db, const GeneratorOptions &options)
{
    if (options.questions <= 0 || options.chapters <= 0 || options.history <= 0
        || options.terms <= 0)
        return false;
    // Numbering (Call, QNUM) starts at 1; questions already there would collide with it.
    if (val(db.readValue(QStringLiteral("SELECT count(*) FROM Questions")).value_or(QString())) != 0
        || val(db.readValue(QStringLiteral("SELECT count(*) FROM Chapters")).value_or(QString()))
            != 0) {
        qWarning() << "makebank: a generated bank needs an empty question database";
        return false;
    }

    // At least three digits, more if the highest number needs them: 200 chapters give 001 to 200,
    // 1000 give 0001 to 1000. Equal widths make text order the same as number order.
    const int width = qMax(3, int(QString::number(options.chapters).size()));
    QStringList chapters;
    for (int i = 1; i <= options.chapters; ++i)
        chapters << chapterName(i, width);

    Generator gen;
    // One transaction: a bank is made whole or not at all, with a single sync.
    Transaction tx(db);
    // Order matters: setHighScores reads the sessions from insertHistory and updates the rows from
    // insertChapters, so it must follow both.
    const bool ok = insertStartingRows(db, chapters.constFirst())
        && insertChapters(db, gen, chapters)
        && insertQuestions(db, gen, chapters, options.questions)
        && insertHistory(db, gen, chapters, options.history) && setHighScores(db)
        && insertTerms(db, gen, chapters, options.terms);
    if (!ok) {
        qWarning().noquote() << "makebank:" << db.lastErrorMessage();
        return false;
    }
    return tx.commit();
}
