#pragma once

#include "Clock.h"
#include "ColourPicker.h"
#include "FileChooser.h"
#include "MediaService.h"
#include "PrintService.h"
#include "ProgressService.h"
#include "QuitService.h"
#include "SpeechService.h"
#include "TextSize.h"
#include "UrlService.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QTest>
#include <QUrl>

// A clock that stands still until the test moves it. Installs itself for its lifetime.
class TestClock : public Clock
{
public:
    TestClock() { install(this); }
    ~TestClock() override { install(nullptr); }
    QDateTime now() const override { return time; }
    qint64 msecs() const override { return elapsed; }

    QDateTime time{QDate(2026, 12, 17), QTime(9, 5, 7)};
    qint64 elapsed = 0;
};

// Records quit requests instead of ending the test.
class RecordingQuit : public QuitService
{
public:
    RecordingQuit() { install(this); }
    ~RecordingQuit() override { install(nullptr); }
    void quit(int exitCode) override { codes << exitCode; }
    // Forgets the quits and any abort: what follows is a fresh run of the program.
    void clear()
    {
        codes.clear();
        forgetAbort();
    }

    QList<int> codes;
};

// Records what is opened, played and stopped instead of making a sound.
class RecordingMedia : public MediaService
{
public:
    RecordingMedia() { install(this); }
    ~RecordingMedia() override { install(nullptr); }

    std::unique_ptr<MediaPlayback> open(const QString &file, QWidget *) override
    {
        opened << file;
        return std::make_unique<Playback>(this);
    }

    QStringList opened;
    int plays = 0;
    int stops = 0;
    // Every call to a playback but play and stop, as "cue", "pause", "seek 1500", "step -1",
    // "volume 0.5".
    QStringList calls;
    // What a cue reports, at once: the movie opens with this size and length, or fails with
    // this reason when there is one.
    QSize movieSize{320, 240};
    qint64 movieLength = 4000;
    bool audible = true;
    QString failure;

private:
    struct Playback : MediaPlayback
    {
        explicit Playback(RecordingMedia *media) : m_media(media) {}
        void setReports(Reports reports) override { m_reports = std::move(reports); }
        void cue() override
        {
            m_media->calls << QStringLiteral("cue");
            if (!m_media->failure.isEmpty()) {
                if (m_reports.failed)
                    m_reports.failed(m_media->failure);
                return;
            }
            if (m_reports.opened)
                m_reports.opened(m_media->movieSize, m_media->audible);
            progressed(0);
        }
        void play() override
        {
            ++m_media->plays;
            playing(true);
        }
        void pause() override
        {
            m_media->calls << QStringLiteral("pause");
            playing(false);
        }
        void stop() override
        {
            ++m_media->stops;
            playing(false);
        }
        void seek(qint64 position) override
        {
            m_media->calls << QStringLiteral("seek %1").arg(position);
            progressed(position);
        }
        void step(int pictures) override
        {
            m_media->calls << QStringLiteral("step %1").arg(pictures);
        }
        void setVolume(float volume) override
        {
            m_media->calls << QStringLiteral("volume %1").arg(volume);
        }

        void playing(bool on)
        {
            if (m_reports.playingChanged)
                m_reports.playingChanged(on);
        }
        void progressed(qint64 position)
        {
            if (m_reports.progressed)
                m_reports.progressed(position, m_media->movieLength);
        }

        RecordingMedia *m_media;
        Reports m_reports;
    };
};

// Records the addresses it is asked to open; `accept` says whether the desktop takes them.
class RecordingUrls : public UrlService
{
public:
    RecordingUrls() { install(this); }
    ~RecordingUrls() override { install(nullptr); }
    bool open(const QUrl &url) override
    {
        opened << url;
        return accept;
    }

    QList<QUrl> opened;
    bool accept = true;
};

// Records what would be spoken instead of speaking it: each text as given, an interrupting
// call as "[stop]" followed by its text unless that is blank.
class RecordingSpeech : public SpeechService
{
public:
    RecordingSpeech() { install(this); }
    ~RecordingSpeech() override { install(nullptr); }
    void speak(const QString &text, bool interrupt) override
    {
        if (interrupt) {
            said << QStringLiteral("[stop]");
            if (text.trimmed().isEmpty())
                return;
        }
        said << text;
    }
    void reset() { said.clear(); }

    QStringList said;
};

// Records every page of every print job instead of printing: each text with its position,
// font and colour, in drawing order. `cancel` answers the print dialog with Cancel. Text is
// measured simply, half its size per character, a line 1.25 times its size and the baseline
// its size below the top, so that layouts do not depend on the fonts installed. An aborted
// job leaves no pages.
// An installed typeface other than the application's and the one that stands for "System",
// to tell whether a print-out sets the typeface it was given; empty when there is none.
inline QString otherFontFamily()
{
    const QStringList standard{QApplication::font().family(), systemFamily()};
    for (const QString &family : QFontDatabase::families()) {
        if (!standard.contains(family) && !QFontDatabase::isPrivateFamily(family))
            return family;
    }
    return {};
}

class RecordingPrint : public PrintService
{
public:
    struct Text
    {
        QPointF at; // top left
        QString text;
        qreal size;
        bool bold;
        QColor colour;
        QString family;
        qreal baseline() const { return at.y() + size; }
    };

    RecordingPrint() { install(this); }
    ~RecordingPrint() override { install(nullptr); }

    std::unique_ptr<PrintJob> begin(const QString &title) override
    {
        titles << title;
        if (dialogWait > 0)
            QTest::qWait(dialogWait);
        if (cancel)
            return nullptr;
        pages = {{}};
        lines = 0;
        pictures.clear();
        finished = false;
        aborted = false;
        return std::make_unique<Job>(this);
    }

    // The texts of one page, or of every page, in drawing order.
    QStringList texts(int page) const
    {
        QStringList result;
        for (const Text &text : pages.value(page))
            result << text.text;
        return result;
    }
    QStringList texts() const
    {
        QStringList result;
        for (int page = 0; page < pages.size(); ++page)
            result << texts(page);
        return result;
    }

    // Forgets every job and answers the next dialog with OK.
    void reset()
    {
        titles.clear();
        cancel = false;
        dialogWait = 0;
        pages.clear();
        lines = 0;
        pictures.clear();
        finished = false;
        aborted = false;
    }

    QStringList titles; // one per dialog shown
    bool cancel = false;
    // Milliseconds the dialog keeps the event loop running before it is answered, as the
    // print dialog, a modal one, does.
    int dialogWait = 0;
    QSizeF pageSize{540, 720};
    QList<QList<Text>> pages; // of the last job
    int lines = 0; // rules drawn
    struct Picture
    {
        QRectF target;
        QImage picture;
    };
    QList<Picture> pictures; // of the last job, in drawing order
    bool finished = false;
    bool aborted = false;

private:
    struct Job : PrintJob
    {
        explicit Job(RecordingPrint *print) : m_print(print) {}
        QSizeF size() const override { return m_print->pageSize; }
        qreal textWidth(const QFont &font, const QString &text) const override
        {
            return font.pointSizeF() / 2 * text.size();
        }
        qreal lineSpacing(const QFont &font) const override { return font.pointSizeF() * 1.25; }
        qreal ascent(const QFont &font) const override { return font.pointSizeF(); }
        void drawText(const QPointF &topLeft, const QFont &font, const QString &text,
                      const QColor &colour) override
        {
            if (!m_aborted)
                m_print->pages.last().append(
                    Text{topLeft, text, font.pointSizeF(), font.bold(), colour, font.family()});
        }
        void drawLine(const QPointF &, const QPointF &) override
        {
            if (!m_aborted)
                ++m_print->lines;
        }
        void drawPicture(const QRectF &target, const QImage &picture) override
        {
            if (!m_aborted)
                m_print->pictures.append(Picture{target, picture});
        }
        void newPage() override
        {
            if (!m_aborted)
                m_print->pages.append(QList<Text>());
        }
        bool finish() override { return !m_aborted && (m_print->finished = true); }
        void abort() override
        {
            m_aborted = true;
            m_print->aborted = true;
            m_print->pages.clear();
            m_print->pictures.clear();
            m_print->lines = 0;
        }
        RecordingPrint *m_print;
        bool m_aborted = false;
    };
};

// Writes every job into a PDF file instead of showing the print dialog, for as long as it
// lives; the service it replaced comes back after it.
class PdfPrint : public PrintService
{
public:
    explicit PdfPrint(const QString &file, QPageSize::PageSizeId paper = QPageSize::A4)
        : m_file(file), m_paper(paper), m_previous(&PrintService::current())
    {
        install(this);
    }
    ~PdfPrint() override { install(m_previous); }
    std::unique_ptr<PrintJob> begin(const QString &title) override
    {
        return PrintService::pdf(m_file, title, m_paper);
    }

private:
    QString m_file;
    QPageSize::PageSizeId m_paper;
    PrintService *m_previous;
};

// Records progress instead of showing it: each job's label and total and every step, in
// order. With `cancelAt` 0 or more, a step of that many items or more answers Cancel.
class ScriptedProgress : public ProgressService
{
public:
    ScriptedProgress() { install(this); }
    ~ScriptedProgress() override { install(nullptr); }
    std::unique_ptr<JobProgress> start(const QString &label, int total) override
    {
        labels << label;
        totals << total;
        return std::make_unique<Progress>(this);
    }

    // Forgets every job and cancels none.
    void reset()
    {
        cancelAt = -1;
        labels.clear();
        totals.clear();
        steps.clear();
    }

    int cancelAt = -1;
    QStringList labels;
    QList<int> totals;
    QList<int> steps; // of every job

private:
    struct Progress : JobProgress
    {
        explicit Progress(ScriptedProgress *progress) : m_progress(progress) {}
        bool step(int done) override
        {
            m_progress->steps << done;
            return m_progress->cancelAt < 0 || done < m_progress->cancelAt;
        }
        ScriptedProgress *m_progress;
    };
};

// Answers file choices from a script (empty, as a cancelled dialog, once it has run out)
// and records what was asked for.
class ScriptedFileChooser : public FileChooser
{
public:
    struct Request
    {
        QString title;
        QString kind;
        QStringList suffixes;
    };

    ScriptedFileChooser() { install(this); }
    ~ScriptedFileChooser() override { install(nullptr); }
    QString openFile(const QString &title, const QString &kind,
                     const QStringList &suffixes) override
    {
        asked << Request{title, kind, suffixes};
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString saveFile(const QString &title, const QString &kind, const QString &suffix,
                     const QString &suggestedName) override
    {
        asked << Request{title, kind, {suffix}};
        suggested << suggestedName;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QList<Request> asked;
    QStringList suggested; // the names offered by save dialogs
    QStringList answers;
};

// Answers colour choices from a script (an invalid colour, as a cancelled picker, once it
// has run out) and records what was asked for.
class ScriptedColourPicker : public ColourPicker
{
public:
    struct Request
    {
        QString prompt;
        QColor initial;
    };

    ScriptedColourPicker() { install(this); }
    ~ScriptedColourPicker() override { install(nullptr); }
    QColor choose(const QString &prompt, const QColor &initial) override
    {
        asked << Request{prompt, initial};
        return answers.isEmpty() ? QColor() : answers.takeFirst();
    }

    QList<Request> asked;
    QList<QColor> answers;
};
