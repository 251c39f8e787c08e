// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display in DISPLAY and prints, in milliseconds from the moment
// it was started, when its first top-level window was mapped and when the window's first
// frame showed on the screen, then its resident memory in KiB once it has sat idle:
//     firstframe PROGRAM [ARGUMENTS...]   ->   "mapped_ms painted_ms rss_kib"
// The first frame is seen by reading back one pixel of the window until it is no longer
// the black of the root window, so run it on a server started with a black root (Xvfb -br).
#include "residentkib.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto Timeout = 20s;
constexpr auto IdleTime = 1s;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "firstframe: %s\n", what);
    std::exit(1);
}

bool childExited(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

// Waits for the first top-level window that gets mapped, while the child runs.
xcb_window_t waitForMappedWindow(xcb_connection_t *connection, pid_t child, Clock::time_point start)
{
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() - start < Timeout) {
        while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection), &std::free}) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (!map->override_redirect)
                return map->window;
        }
        if (xcb_connection_has_error(connection))
            fail("lost the X connection");
        if (childExited(child))
            fail("the program ended before it mapped a window");
        poll(&fd, 1, 100);
    }
    fail("no window was mapped in time");
}

bool showsBlack(xcb_connection_t *connection, xcb_window_t window)
{
    const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 1, 1, 1, 1,
                                      ~0u);
    Reply<xcb_get_image_reply_t> image{xcb_get_image_reply(connection, cookie, nullptr),
                                       &std::free};
    if (!image)
        return true; // not viewable yet
    const std::uint8_t *pixel = xcb_get_image_data(image.get());
    return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: firstframe PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        fail("cannot open the display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_request_check(connection, xcb_change_window_attributes_checked(
                                          connection, root, XCB_CW_EVENT_MASK, &events)))
        fail("cannot watch the root window");

    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        fail("cannot start the program");

    const xcb_window_t window = waitForMappedWindow(connection, child, start);
    const auto mapped = Clock::now();
    while (showsBlack(connection, window)) {
        if (Clock::now() - start > Timeout)
            fail("the window showed nothing in time");
        std::this_thread::sleep_for(200us);
    }
    const auto painted = Clock::now();

    std::this_thread::sleep_for(IdleTime);
    const long rss = residentKiB(std::to_string(child));
    if (rss < 0)
        fail("no VmRSS in /proc/PID/status");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);

    std::printf("%.2f %.2f %ld\n", millisecondsBetween(start, mapped),
                millisecondsBetween(start, painted), rss);
    xcb_disconnect(connection);
}
