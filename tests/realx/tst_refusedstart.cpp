#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <future>
#include <memory>
#include <vector>

// A start on a database that the program cannot open, as a user meets it on a desktop: the
// program itself in a fresh process with a fresh HOME, alone on an X server with a window
// manager. The message is left unanswered past the start window's automatic launch (15 s):
// it is there once, on show, above the start window (which stays on top) and belongs to it
// (WM_TRANSIENT_FOR); OK then ends the program at once and leaves nothing on screen. Here the
// window manager has activated the start window by the time the message comes, so these starts
// do not tell a box given to the active window from one given to a window on show; how the
// owner is chosen while no window is active is checked in tests/platform/tst_windows.cpp
// (aBoxBelongsToAWindowOnShow).
// Each start has a server of its own, several side by side, so that the twenty starts take
// about a minute and a half rather than eight.

namespace {

constexpr int kStarts = 20;
constexpr int kServers = 5;
constexpr int kUnanswered = 16000; // ms, past the start window's 15 s
// What an automatic launch would bring up comes some seconds after the start window's 15 s: it
// builds the table of contents first. The message stays unanswered until then as well.
constexpr int kLaunchShown = 15000 + 6000; // ms from the start window's appearance
constexpr int kGone = 2000; // ms from OK to the end of the program
const char kBoxTitle[] = "Tarnwick";
const char kStartTitle[] = "Tarnwick Version 5.0";

// What stands at the database's place.
enum class Refused { EmptyFile, TextFile, DanglingLink };

QString describe(Refused refused)
{
    switch (refused) {
    case Refused::EmptyFile:
        return QStringLiteral("empty file");
    case Refused::TextFile:
        return QStringLiteral("text file");
    case Refused::DanglingLink:
        return QStringLiteral("link that leads nowhere");
    }
    return {};
}

// An X server with its window manager (with-x-server), for as long as the object lives.
class XServer
{
public:
    XServer()
    {
        // The command prints the display it was given and waits until its input closes.
        m_process.start(QStringLiteral(WITH_X_SERVER),
                        {QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("echo \"$DISPLAY\"; read -r _")});
        // with-x-server gives the server and the window manager 20 s each before it gives up
        // and says why; this waits past both.
        QElapsedTimer waited;
        waited.start();
        while (!m_process.canReadLine() && waited.elapsed() < 45000
               && m_process.state() != QProcess::NotRunning)
            m_process.waitForReadyRead(1000);
        m_display = QString::fromLatin1(m_process.readLine()).trimmed();
        if (m_display.isEmpty())
            m_why = QStringLiteral("after %1 s, %2\n%3")
                        .arg(double(waited.elapsed()) / 1000, 0, 'f', 1)
                        .arg(state(), QString::fromLocal8Bit(m_process.readAllStandardError()));
    }
    ~XServer()
    {
        m_process.closeWriteChannel();
        if (m_process.waitForFinished(10000))
            return;
        // Ended rather than killed, so that with-x-server takes its server down with it.
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }
    // Empty when the server did not come up.
    QString display() const { return m_display; }
    // Why the server did not come up.
    QString why() const { return m_why; }

private:
    // What became of with-x-server.
    QString state() const
    {
        if (m_process.error() == QProcess::FailedToStart)
            return QStringLiteral("with-x-server did not start: ") + m_process.errorString();
        if (m_process.state() != QProcess::NotRunning)
            return QStringLiteral("with-x-server still waiting");
        if (m_process.exitStatus() == QProcess::CrashExit)
            return QStringLiteral("with-x-server was killed");
        return QStringLiteral("with-x-server ended with %1").arg(m_process.exitCode());
    }

    QProcess m_process;
    QString m_display;
    QString m_why;
};

// A server that came up, given a few tries: the test is about the program, and a server that
// does not come up is the machine's (servers-come-up checks the servers themselves). Each
// failed try is told in the test log; null when none came up.
std::unique_ptr<XServer> upServer(QStringList &tries)
{
    for (int attempt = 1; attempt <= 3; ++attempt) {
        auto server = std::make_unique<XServer>();
        if (!server->display().isEmpty())
            return server;
        tries << QStringLiteral("X server, try %1: %2").arg(attempt).arg(server->why());
    }
    return nullptr;
}

// What the window manager keeps about the windows on one display, read straight from the
// server, and a key pressed in a window.
class XView
{
public:
    explicit XView(const QString &display)
        : m_connection(xcb_connect(display.toLatin1().constData(), nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~XView() { xcb_disconnect(m_connection); }
    bool connected() const { return m_root != XCB_NONE; }

    // The managed windows from the bottom of the stack to the top.
    QList<xcb_window_t> stacking()
    {
        return windows(m_root, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    }
    xcb_window_t activeWindow()
    {
        const QList<xcb_window_t> active
            = windows(m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
        return active.isEmpty() ? XCB_NONE : active.first();
    }
    QString title(xcb_window_t window)
    {
        return QString::fromUtf8(property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
    }
    xcb_window_t transientFor(xcb_window_t window)
    {
        const QList<xcb_window_t> owner
            = windows(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
        return owner.isEmpty() ? XCB_NONE : owner.first();
    }
    bool viewable(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
            xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr),
            &free);
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    // The managed windows with this title.
    QList<xcb_window_t> titled(const QString &wanted)
    {
        QList<xcb_window_t> found;
        for (xcb_window_t window : stacking()) {
            if (title(window) == wanted)
                found << window;
        }
        return found;
    }

    // Asks the window manager to give the window the focus, as a click on it would.
    void activate(xcb_window_t window)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 2; // from the user
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, false, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
    }
    // Return, pressed and released in the window.
    void pressReturn(xcb_window_t window)
    {
        for (const uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_key_press_event_t event{};
            event.response_type = type;
            event.detail = keycode(0xff0d); // XK_Return
            event.time = XCB_CURRENT_TIME;
            event.root = m_root;
            event.event = window;
            event.same_screen = 1;
            xcb_send_event(m_connection, false, window,
                           type == XCB_KEY_PRESS ? uint32_t(XCB_EVENT_MASK_KEY_PRESS)
                                                 : uint32_t(XCB_EVENT_MASK_KEY_RELEASE),
                           reinterpret_cast<const char *>(&event));
        }
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char *name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(m_connection,
                                  xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name),
                                  nullptr),
            &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, window, name, type, 0, 4096),
                                   nullptr),
            &free);
        if (!reply)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }
    QList<xcb_window_t> windows(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        const QByteArray value = property(window, name, type);
        QList<xcb_window_t> list;
        for (qsizetype at = 0; at + 4 <= value.size(); at += 4) {
            xcb_window_t id;
            memcpy(&id, value.constData() + at, 4);
            list << id;
        }
        return list;
    }
    xcb_keycode_t keycode(xcb_keysym_t wanted)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> reply(
            xcb_get_keyboard_mapping_reply(
                m_connection,
                xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)),
                nullptr),
            &free);
        if (!reply)
            return 0;
        const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(reply.get());
        const int perCode = reply->keysyms_per_keycode;
        for (int code = 0; code < count; ++code) {
            for (int column = 0; column < perCode; ++column) {
                if (symbols[code * perCode + column] == wanted)
                    return xcb_keycode_t(setup->min_keycode + code);
            }
        }
        return 0;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_NONE;
};

// Waits until `done` holds, checking ten times a second; false when it did not within `ms`.
template<class Condition>
bool await(int ms, Condition done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QThread::msleep(100);
    }
    return true;
}

// One start of the program on `display`; what went wrong, or nothing.
QString refusedStart(const QString &display, Refused refused)
{
    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral("Documents/Marrowdale Data"));
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    if (!QDir().mkpath(data)
        || !QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QStringLiteral("cannot make the fresh HOME");
    const QString database = data + QStringLiteral("/MOX5D.rsd");
    switch (refused) {
    case Refused::EmptyFile:
        QFile(database).open(QIODevice::WriteOnly);
        break;
    case Refused::TextFile: {
        QFile text(database);
        if (text.open(QIODevice::WriteOnly))
            text.write("These are notes, not a database.\n");
        break;
    }
    case Refused::DanglingLink:
        QFile::link(data + QStringLiteral("/gone.rsd"), database);
        break;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_DOCUMENTS_DIR", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // As with-x-server has it for this group: under the address sanitizer leaks are the headless
    // suite's to check, and the X keyboard library trips the strict string check.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + u':')
                           + QStringLiteral("detect_leaks=0:strict_string_checks=0"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TARNWICK_PROGRAM), QStringList());
    if (!program.waitForStarted())
        return QStringLiteral("the program did not start");
    const auto failed = [&program](const QString &what) {
        program.kill();
        program.waitForFinished();
        return what + QStringLiteral("\nprogram output:\n")
            + QString::fromLocal8Bit(program.readAll());
    };

    XView x(display);
    if (!x.connected())
        return failed(QStringLiteral("cannot reach the X server"));
    // The start window's timer starts as it opens.
    if (!await(30000, [&] { return !x.titled(QString::fromLatin1(kStartTitle)).isEmpty(); }))
        return failed(QStringLiteral("no start window came up"));
    QElapsedTimer sinceStartWindow;
    sinceStartWindow.start();
    if (!await(30000, [&] { return !x.titled(QString::fromLatin1(kBoxTitle)).isEmpty(); }))
        return failed(QStringLiteral("no message came up"));
    // Unanswered past the automatic launch and what it would bring up: nothing more may come
    // up meanwhile.
    const qint64 unanswered
        = std::max(sinceStartWindow.elapsed() + kUnanswered, qint64(kLaunchShown));
    qint64 second = -1; // when a second message came up, after the start window
    while (sinceStartWindow.elapsed() < unanswered) {
        if (second < 0 && x.titled(QString::fromLatin1(kBoxTitle)).size() > 1)
            second = sinceStartWindow.elapsed();
        QThread::msleep(100);
    }
    if (second >= 0)
        return failed(QStringLiteral("a second message came up %1 s after the start window")
                          .arg(double(second) / 1000, 0, 'f', 1));

    if (program.state() != QProcess::Running)
        return failed(QStringLiteral("the program ended before the message was answered"));
    const QList<xcb_window_t> boxes = x.titled(QString::fromLatin1(kBoxTitle));
    const QList<xcb_window_t> startWindows = x.titled(QString::fromLatin1(kStartTitle));
    if (boxes.size() != 1)
        return failed(QStringLiteral("%1 messages are up").arg(boxes.size()));
    const xcb_window_t box = boxes.first();
    if (!x.viewable(box))
        return failed(QStringLiteral("the message is not on show"));
    if (startWindows.size() != 1 || !x.viewable(startWindows.first()))
        return failed(QStringLiteral("the start window is not on show behind the message"));
    // Belonging to the start window is what keeps the box above it, whatever the order in
    // which the window manager mapped and activated them.
    if (x.transientFor(box) != startWindows.first())
        return failed(QStringLiteral("the message does not belong to the start window"));
    if (x.stacking().last() != box)
        return failed(QStringLiteral("the message is not on top"));

    x.activate(box);
    if (!await(5000, [&] { return x.activeWindow() == box; }))
        return failed(QStringLiteral("the message cannot take the focus"));
    x.pressReturn(box);
    if (!program.waitForFinished(kGone))
        return failed(QStringLiteral("the program is still running 2 s after OK"));
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() == 0)
        return failed(QStringLiteral("the program ended with %1").arg(program.exitCode()));
    if (!await(kGone, [&] { return x.stacking().isEmpty(); }))
        return failed(QStringLiteral("windows are left on screen"));
    return {};
}

} // namespace

class RefusedStartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saidOnceInFrontAndEndsAtOk()
    {
        // The starts go round the three refusals; each server takes its share in turn.
        std::vector<std::future<std::pair<QStringList, QStringList>>> servers; // tries, failures
        for (int server = 0; server < kServers; ++server) {
            servers.push_back(std::async(std::launch::async, [server] {
                QStringList failures;
                QStringList tries;
                const std::unique_ptr<XServer> x = upServer(tries);
                for (int start = server; start < kStarts; start += kServers) {
                    const Refused refused = Refused(start % 3);
                    const QString failure = x ? refusedStart(x->display(), refused)
                                              : QStringLiteral("no X server came up");
                    if (!failure.isEmpty())
                        failures << QStringLiteral("start %1 (%2): %3")
                                        .arg(start + 1)
                                        .arg(describe(refused), failure);
                }
                return std::pair{tries, failures};
            }));
        }
        QStringList failures;
        for (auto &server : servers) {
            const auto [tries, failed] = server.get();
            for (const QString &tried : tries)
                qInfo().noquote() << tried;
            failures << failed;
        }
        // Each on its own: a long failure text is cut short in the test log.
        for (const QString &failure : std::as_const(failures))
            qInfo().noquote() << failure;
        QVERIFY2(
            failures.isEmpty(),
            qPrintable(QStringLiteral("%1 of %2 starts failed").arg(failures.size()).arg(kStarts)));
    }
};

QTEST_GUILESS_MAIN(RefusedStartTest)
#include "tst_refusedstart.moc"
