/*
 * Appends a crash report to a descriptor opened in advance, from either a signal handler or the
 * terminate handler. During normal running Remember and SetNote fill fixed buffers; when a crash
 * comes, the handlers write a header, the cause, the backtrace, those log lines and the note, in
 * that order. Install and Uninstall own the descriptor, the path and the saved handlers, all held
 * in globals because a signal handler receives no object.
 */
#include "engine/log/CrashLog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

namespace engine {
namespace {

// g_previous is matched to this list by index: Install saves and Uninstall restores in the same
// order.
constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t SignalCount = sizeof FatalSignals / sizeof FatalSignals[0];
constexpr std::size_t RingSize = 8192;
constexpr int MaxFrames = 64;

// -1 means not installed; the handlers, Install, Uninstall and IsInstalled all go by it.
int g_fd = -1;
// Owned from Install to Uninstall, which needs the path to remove an empty file.
std::filesystem::path* g_path = nullptr;
struct sigaction g_previous[SignalCount];
std::terminate_handler g_previousTerminate = nullptr;
// A stack for the handler, so a stack overflow can still be reported.
alignas(16) char g_altStack[64 * 1024];

char g_note[512];
std::atomic<std::size_t> g_noteSize{0};

// The last log lines, oldest overwritten first.
char g_ring[RingSize];
std::atomic<std::size_t> g_ringEnd{0};  // total bytes ever written into the ring

// Continues after a short write and retries one interrupted by a signal. On another failure the
// rest of the text is dropped, since a crash handler has nowhere to report it.
void Put(const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(g_fd, text, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        size -= static_cast<std::size_t>(n);
    }
}
void Put(const char* text) {
    Put(text, std::strlen(text));
}
// A non-negative number in decimal, without the formatting functions a handler may not call.
void PutNumber(unsigned long long value) {
    char digits[24];
    std::size_t n = 0;
    // Digits are filled in from the end of the buffer: 307 puts 7, 0 and 3 at indices 23, 22 and
    // 21, and the output starts at 21. Testing after the first digit makes zero print as "0".
    do {
        digits[sizeof digits - 1 - n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0 && n < sizeof digits);
    Put(digits + sizeof digits - n, n);
}

const char* SignalName(int number) {
    switch (number) {
        case SIGSEGV:
            return "SIGSEGV (invalid memory access)";
        case SIGBUS:
            return "SIGBUS (bus error)";
        case SIGFPE:
            return "SIGFPE (arithmetic fault)";
        case SIGILL:
            return "SIGILL (illegal instruction)";
        case SIGABRT:
            return "SIGABRT (aborted)";
    }
    return "a fatal signal";
}

void PutHeader() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    Put("\n=== grovewarden crash at unix time ");
    PutNumber(static_cast<unsigned long long>(now.tv_sec));
    Put(", process ");
    PutNumber(static_cast<unsigned long long>(::getpid()));
    Put(" ===\n");
}

void PutRecentLines() {
    const std::size_t end = g_ringEnd.load(std::memory_order_relaxed);
    Put("--- last log lines ---\n");
    if (end > RingSize) {
        // Once the ring has wrapped, the next position to write holds the oldest byte. With 10000
        // bytes written, start is 1808: 6384 bytes from there to the end come first, then the 1808
        // newest from the front. The first line shown may therefore be cut.
        const std::size_t start = end % RingSize;
        Put(g_ring + start, RingSize - start);
        Put(g_ring, start);
    } else {
        Put(g_ring, end);
    }
}

void PutNote() {
    // Pairs with the release store in SetNote, so the size read here comes with the bytes it
    // counts. Zero means no note, or one being replaced.
    const std::size_t size = g_noteSize.load(std::memory_order_acquire);
    if (size == 0) return;
    Put("--- note ---\n");
    Put(g_note, size);
    Put("\n");
}

void PutBacktrace() {
    // backtrace was called once at install, so its library is loaded and it allocates nothing;
    // backtrace_symbols_fd writes straight to the descriptor.
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    Put("--- backtrace ---\n");
    backtrace_symbols_fd(frames, count, g_fd);
}

void OnFatalSignal(int number) {
    if (g_fd >= 0) {
        PutHeader();
        Put("fatal signal ");
        PutNumber(static_cast<unsigned long long>(number));
        Put(": ");
        Put(SignalName(number));
        Put("\n");
        // The backtrace goes out before the log lines and the note, so it is already written if a
        // later step fails.
        PutBacktrace();
        PutRecentLines();
        PutNote();
        ::fsync(g_fd);
    }
    // The handler was reset on entry (SA_RESETHAND): the default action ends the process, with
    // its core dump and exit status, once the handler returns.
    ::raise(number);
}

[[noreturn]] void OnTerminate() {
    if (g_fd >= 0) {
        PutHeader();
        Put("uncaught exception: ");
        // Null when std::terminate was called without an exception in flight. Otherwise rethrowing
        // is the way to reach the exception's type and text.
        const std::exception_ptr current = std::current_exception();
        if (!current) {
            Put("none (std::terminate called directly)");
        } else {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                // The implementation's own type name, which GCC and Clang give in mangled form.
                Put(typeid(e).name());
                Put(": ");
                Put(e.what());
            } catch (...) {
                Put("not derived from std::exception");
            }
        }
        Put("\n");
        PutBacktrace();
        PutRecentLines();
        PutNote();
        ::fsync(g_fd);
        // The abort below is this report's own: it adds nothing to it.
        signal(SIGABRT, SIG_DFL);
    }
    std::abort();
}

}  // namespace

bool CrashLog::Install(const std::filesystem::path& file, std::string& error) {
    // Without this a second Install would save OnFatalSignal as the "previous" handler, and the
    // handlers from before the first one would be lost.
    if (g_fd >= 0) Uninstall();
    // Appending keeps earlier reports. A symbolic link as the last path component makes the open
    // fail, and the owner-only mode applies when the file is created.
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = file.string() + ": cannot open: " + std::strerror(errno);
        return false;
    }
    // Set before the handlers go in, so a crash right after sigaction already has a descriptor to
    // write to.
    g_fd = fd;
    g_path = new std::filesystem::path(file);
    void* warm[1];
    backtrace(warm, 1);

    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    // Registers the stack for the calling thread alone; on other threads the handler runs on the
    // thread's own stack.
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    // SA_RESETHAND makes a second signal of the same kind end the process instead of entering the
    // report again. SA_ONSTACK selects the stack registered above.
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < SignalCount; ++i)
        sigaction(FatalSignals[i], &action, &g_previous[i]);
    g_previousTerminate = std::set_terminate(OnTerminate);
    return true;
}

void CrashLog::Uninstall() {
    if (g_fd < 0) return;
    // The handlers go back before the descriptor is closed, so none of them can write to a closed
    // one.
    for (std::size_t i = 0; i < SignalCount; ++i)
        sigaction(FatalSignals[i], &g_previous[i], nullptr);
    std::set_terminate(g_previousTerminate);
    struct stat info {};
    // Taken while the descriptor is still open. Earlier reports count towards the size, so a file
    // that holds any is kept; if fstat fails the file is kept too.
    const bool empty = ::fstat(g_fd, &info) == 0 && info.st_size == 0;
    ::close(g_fd);
    g_fd = -1;
    // A clean run leaves no empty report behind.
    if (empty) ::unlink(g_path->c_str());
    delete g_path;
    g_path = nullptr;
}

bool CrashLog::IsInstalled() {
    return g_fd >= 0;
}

void CrashLog::SetNote(std::string_view note) {
    const std::size_t size = std::min(note.size(), sizeof g_note - 1);
    // Marks the note as absent while its bytes change; the new size is published after the copy.
    g_noteSize.store(0, std::memory_order_release);
    std::memcpy(g_note, note.data(), size);
    g_noteSize.store(size, std::memory_order_release);
}

// Does not depend on Install, so lines remembered before it can appear in a later report.
void CrashLog::Remember(LogLevel level, std::string_view message) {
    const char* tag = ToString(level);
    const auto add = [](const char* text, std::size_t size) {
        std::size_t end = g_ringEnd.load(std::memory_order_relaxed);
        // The bytes go in before the end moves past them. A piece longer than the ring overwrites
        // its own beginning and leaves its last 8192 bytes.
        for (std::size_t i = 0; i < size; ++i) g_ring[(end + i) % RingSize] = text[i];
        g_ringEnd.store(end + size, std::memory_order_relaxed);
    };
    add("[", 1);
    add(tag, std::strlen(tag));
    add("] ", 2);
    add(message.data(), message.size());
    add("\n", 1);
}

}  // namespace engine
