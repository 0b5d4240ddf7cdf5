#include "Database.h"
#include "Fixture.h"
#include "Folders.h"
#include "MagicSpeller.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Common words of emergency care: procedures, signs and conditions, drugs, anatomy and the
// words of its phrases. The word list must know every one of them, whether or not the shipped
// bank uses it.
const char kFieldTerms[] =
    // procedures and equipment
    "intubation intubated extubation cricothyrotomy defibrillation cardioversion "
    "auscultation palpation cannulation thoracostomy pericardiocentesis tourniquet "
    "capnography oximetry nebulizer immobilization tracheostomy "
    // signs and conditions
    "hypovolemia hypoxemia hypercapnia tachycardia bradycardia tachypnea dyspnea cyanosis "
    "diaphoresis diaphoretic cyanotic tachycardic bradycardic crepitus ecchymosis hematoma "
    "pneumothorax hemothorax tamponade anaphylaxis ketoacidosis syncope stridor rhonchi "
    "asystole dysrhythmia hyperthermia eclampsia epistaxis hemoptysis paresthesia nystagmus "
    // drugs
    "atropine amiodarone epinephrine adenosine naloxone nitroglycerin lidocaine diazepam "
    "midazolam fentanyl ondansetron diphenhydramine furosemide ketamine ipratropium "
    "methylprednisolone vasopressin "
    // anatomy
    "epiglottis intercostal myocardium pericardium xiphoid clavicle "
    // the words of the field's phrases
    "en route ";

} // namespace

// The shipped word-list store against the shipped bank and the field: no word of a question,
// an option, the teaching and notes texts or the terms library may arrive coloured as
// misspelt, nor may a common word of emergency care; a misspelt one is offered the word.
class ShippedStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        MagicSpeller_initialize(
            Folders::appFolder()
            + QStringLiteral("/base dictionary/MagicSpeller SCOWL-6 base dict"));
        QVERIFY(MagicSpellerDB);
        QVERIFY(wordSpelledWrong(QStringLiteral("pateint"), false));
    }

    void fieldTermsAreKnown()
    {
        QStringList unknown;
        for (const QString &word :
             QString::fromLatin1(kFieldTerms).split(u' ', Qt::SkipEmptyParts)) {
            // At the start of a sentence too.
            for (const QString &form : {word, word.left(1).toUpper() + word.mid(1)}) {
                if (wordSpelledWrong(form, false))
                    unknown << form;
            }
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(", "))));
    }

    void fieldMisspellingsSuggestTheTerm_data()
    {
        QTest::addColumn<QString>("misspelt");
        QTest::addColumn<QString>("term");
        const struct
        {
            const char *name, *misspelt, *term;
        } cases[] = {
            {"letter left out", "intubaton", "intubation"},
            {"vowel swapped", "atropene", "atropine"},
            {"letters swapped", "amiodraone", "amiodarone"},
            {"one c for two", "echymosis", "ecchymosis"},
            {"by sound", "hypovolemea", "hypovolemia"},
            {"letter doubled", "diaphorresis", "diaphoresis"},
            {"capital kept", "Crepitis", "Crepitus"},
            // Misspellings that the medical list once held as words.
            {"asprin", "asprin", "aspirin"},
            {"traige", "traige", "triage"},
            {"diptheria", "diptheria", "diphtheria"},
            {"flacid", "flacid", "flaccid"},
            {"rhonci", "rhonci", "rhonchi"},
            {"opiod", "opiod", "opioid"},
            {"abcess", "abcess", "abscess"},
            {"duretic", "duretic", "diuretic"},
            {"doudenal", "doudenal", "duodenal"},
            {"prostetic", "prostetic", "prosthetic"},
            {"anticogulant", "anticogulant", "anticoagulant"},
            {"streptococus", "streptococus", "streptococcus"},
            {"protruberant", "protruberant", "protuberant"},
            {"Arhythmia", "Arhythmia", "Arrhythmia"},
            // Misspellings that no list holds.
            {"pnuemonia", "pnuemonia", "pneumonia"},
            {"siezure", "siezure", "seizure"},
            {"hemorrage", "hemorrage", "hemorrhage"},
            {"tachicardia", "tachicardia", "tachycardia"},
            {"defibrilation", "defibrilation", "defibrillation"},
        };
        for (const auto &c : cases)
            QTest::newRow(c.name) << QString::fromLatin1(c.misspelt) << QString::fromLatin1(c.term);
    }
    void fieldMisspellingsSuggestTheTerm()
    {
        QFETCH(QString, misspelt);
        QFETCH(QString, term);
        MagicSpeller_maxSuggestions = 5;
        QVERIFY(wordSpelledWrong(misspelt, true));
        QVERIFY2(MagicSpeller_wordSuggestions.contains(term),
                 qPrintable(MagicSpeller_wordSuggestions.join(QStringLiteral(", "))));
    }

    void everyWordOfTheBankPasses()
    {
        Fixture::installShipped();
        Database db;
        Fixture::connect(db);
        const struct
        {
            const char *sql;
            QStringList columns;
        } sources[] = {
            {"SELECT ID, Question, A, B, C, D, Teach, Memo FROM Questions ORDER BY rowid",
             {"Question", "A", "B", "C", "D", "Teach", "Memo"}},
            {"SELECT ID, terms, def FROM Terms ORDER BY rowid", {"terms", "def"}},
        };
        QStringList misspelt;
        int words = 0;
        for (const auto &source : sources) {
            const RecordSet rows = db.query(QString::fromLatin1(source.sql));
            QVERIFY(rows.RecordCount() > 0);
            for (int row = 0; row < rows.RecordCount(); ++row) {
                for (const QString &column : source.columns) {
                    // The text areas hand the checker a CR at each line end.
                    QString text = rows.valueAt(row, column);
                    text.replace(u'\n', u'\r');
                    for (const QString &word : stripNonWordChars(text).split(u' ')) {
                        ++words;
                        if (wordSpelledWrong(word, false))
                            misspelt
                                << QStringLiteral("%1 (%2 %3)")
                                       .arg(word, rows.valueAt(row, QStringLiteral("ID")), column);
                    }
                }
            }
        }
        QVERIFY(words > 10000);
        QVERIFY2(misspelt.isEmpty(), qPrintable(misspelt.join(QStringLiteral(", "))));
    }
};

TARNWICK_TEST_MAIN(ShippedStoreTest)
#include "tst_shippedstore.moc"
