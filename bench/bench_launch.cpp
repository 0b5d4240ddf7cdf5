// Times a program's launch to its first window on screen: from just before the fork to the
// X server's first damage report on a large window of the new process, that is, the first
// time the program draws into its window. The program is killed right after. It needs a
// display (Xvfb) with the DAMAGE extension and no other client drawing on it.
//
//   bench_launch [--runs N] <label>=<program> ...
//
// The first program is the floor: every other one is reported as a ratio to it, beside the
// target ratio. Each program is timed in two ways, the runs of the programs taking turns:
// - first launch: a fresh HOME for every run, so nothing of a previous run helps (the
//   program's per-user files, caches of its libraries);
// - later launch: one HOME that an unmeasured run prepared, left running for a while so that
//   whatever it does after showing its window is done.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Small helper windows (a client leader, a clipboard owner) are never the one we wait for.
constexpr int minimumSide = 200;
constexpr auto giveUpAfter = std::chrono::seconds(20);
// A launch may cost at most this much more than the bare window's.
constexpr double targetRatio = 1.3;

struct Display
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    uint8_t damageEvent = 0;
};

std::optional<Display> openDisplay()
{
    Display display;
    int screenNumber = 0;
    display.connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(display.connection))
        return std::nullopt;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    display.root = screens.data->root;

    const xcb_query_extension_reply_t *damage
        = xcb_get_extension_data(display.connection, &xcb_damage_id);
    if (!damage || !damage->present)
        return std::nullopt;
    display.damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The server answers damage requests only from a client that asked for the version.
    free(xcb_damage_query_version_reply(display.connection,
                                        xcb_damage_query_version(display.connection,
                                                                 XCB_DAMAGE_MAJOR_VERSION,
                                                                 XCB_DAMAGE_MINOR_VERSION),
                                        nullptr));

    // New top-level windows are announced to whoever watches the root's structure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(display.connection);
    return display;
}

pid_t start(const std::string &program, const fs::path &home)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    setenv("HOME", home.c_str(), 1);
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_DOCUMENTS_DIR"})
        unsetenv(name);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("LANG", "C.UTF-8", 1);
    // The programs' messages would break up the table; BENCH_LAUNCH_VERBOSE=1 keeps them.
    if (!getenv("BENCH_LAUNCH_VERBOSE")) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
    _exit(127);
}

// Milliseconds from `started` to the first drawing into a large window; nothing when the
// program ended (then `ended` is set) or drew nothing in time.
std::optional<double> waitForFirstDrawing(Display &display, Clock::time_point started, pid_t pid,
                                          bool &ended)
{
    const int fd = xcb_get_file_descriptor(display.connection);
    while (Clock::now() - started < giveUpAfter) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(display.connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so that no drawing can come before the watch.
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                xcb_damage_create(display.connection, xcb_generate_id(display.connection),
                                  created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(display.connection);
            } else if (type == display.damageEvent) {
                const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (damage->geometry.width >= minimumSide && damage->geometry.height >= minimumSide)
                    return std::chrono::duration<double, std::milli>(Clock::now() - started)
                        .count();
            }
        }
        if (xcb_connection_has_error(display.connection))
            return std::nullopt;
        int status = 0;
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (ended)
            return std::nullopt;
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 5);
    }
    return std::nullopt;
}

void stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::optional<double> run(Display &display, const std::string &program, const fs::path &home,
                          std::chrono::milliseconds linger = {})
{
    const Clock::time_point started = Clock::now();
    const pid_t pid = start(program, home);
    if (pid < 0)
        return std::nullopt;
    bool ended = false;
    const std::optional<double> ms = waitForFirstDrawing(display, started, pid, ended);
    if (ms && linger.count() > 0)
        usleep(static_cast<useconds_t>(linger.count()) * 1000);
    if (!ended)
        stop(pid);
    // What the program drew or created is of no use to the next run.
    while (xcb_generic_event_t *event = xcb_poll_for_event(display.connection))
        free(event);
    return ms;
}

struct Program
{
    std::string label;
    std::string path;
    std::vector<double> first;
    std::vector<double> later;
    fs::path laterHome;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string summary(const std::vector<double> &values)
{
    char text[64];
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::snprintf(text, sizeof text, "%7.1f  (%.1f-%.1f)", median(values), *low, *high);
    return text;
}

fs::path freshFolder(const fs::path &under, const std::string &name)
{
    const fs::path folder = under / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

int usage()
{
    std::fprintf(stderr, "usage: bench_launch [--runs N] <label>=<program> ...\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 10;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (const size_t eq = arg.find('='); eq != std::string::npos && eq > 0) {
            programs.push_back({arg.substr(0, eq), fs::absolute(arg.substr(eq + 1)), {}, {}, {}});
        } else {
            return usage();
        }
    }
    if (programs.empty() || runs < 1)
        return usage();

    std::optional<Display> display = openDisplay();
    if (!display) {
        std::fprintf(stderr, "bench_launch: no display with the DAMAGE extension (DISPLAY=%s)\n",
                     getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 1;
    }

    char scratchTemplate[] = "/tmp/bench_launch.XXXXXX";
    if (!mkdtemp(scratchTemplate))
        return 1;
    const fs::path scratch = scratchTemplate;

    // Unmeasured: brings the programs' files into the page cache and prepares each later
    // launch's HOME.
    for (size_t p = 0; p < programs.size(); ++p) {
        Program &program = programs[p];
        program.laterHome = freshFolder(scratch, "later" + std::to_string(p));
        if (!run(*display, program.path, program.laterHome, std::chrono::seconds(3))) {
            std::fprintf(stderr, "bench_launch: %s showed no window\n", program.path.c_str());
            fs::remove_all(scratch);
            return 1;
        }
    }

    bool failed = false;
    for (int i = 0; i < runs && !failed; ++i) {
        for (size_t p = 0; p < programs.size() && !failed; ++p) {
            Program &program = programs[p];
            const fs::path home = freshFolder(scratch, "first");
            const std::optional<double> first = run(*display, program.path, home);
            const std::optional<double> later = run(*display, program.path, program.laterHome);
            failed = !first || !later;
            if (!failed) {
                program.first.push_back(*first);
                program.later.push_back(*later);
            }
        }
    }
    fs::remove_all(scratch);
    if (failed) {
        std::fprintf(stderr, "bench_launch: a run showed no window\n");
        return 1;
    }

    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", std::localtime(&now));
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("Launch benchmark, %s\n", stamp);
    std::printf("%d runs of each, %ld cores, load average %.2f %.2f %.2f\n", runs,
                sysconf(_SC_NPROCESSORS_ONLN), load[0], load[1], load[2]);
    std::printf("launch to the first drawing in the window, ms: median  (min-max)\n\n");
    std::printf("%-34s %-24s %-24s\n", "program", "first launch", "later launch");
    for (const Program &program : programs)
        std::printf("%-34s %-24s %-24s\n", program.label.c_str(), summary(program.first).c_str(),
                    summary(program.later).c_str());

    const Program &floor = programs.front();
    if (programs.size() > 1)
        std::printf("\nratio of medians to %s (target <= %.1f)\n", floor.label.c_str(),
                    targetRatio);
    for (size_t p = 1; p < programs.size(); ++p) {
        const double first = median(programs[p].first) / median(floor.first);
        const double later = median(programs[p].later) / median(floor.later);
        const auto verdict = [](double ratio) { return ratio <= targetRatio ? "PASS" : "FAIL"; };
        char firstText[32];
        char laterText[32];
        std::snprintf(firstText, sizeof firstText, "%5.2f  %s", first, verdict(first));
        std::snprintf(laterText, sizeof laterText, "%5.2f  %s", later, verdict(later));
        std::printf("%-34s %-24s %-24s\n", programs[p].label.c_str(), firstText, laterText);
    }
    return 0;
}
