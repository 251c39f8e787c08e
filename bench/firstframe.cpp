// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display in DISPLAY and prints, in milliseconds from the moment
// it was started, when its own top-level window was mapped and when the window's first
// frame showed inside its client area, then its resident memory in KiB once it has sat idle:
//     firstframe PROGRAM [ARGUMENTS...]   ->   "mapped_ms painted_ms rss_kib"
// With --keys it then presses Tab, which takes the focus to the map, and Home, End, Home,
// End, Home on it, and adds how long the first of those took to show on the screen and the
// slowest of the others: from the key's press sent to the first drawing into the client
// area that changes a pixel (the first frame that shows the key's outline), as the server
// reports it:
//     firstframe --keys PROGRAM [ARGUMENTS...]   ->   "... first_key_ms later_key_ms"
// The program's window is found by its _NET_WM_PID, so that a window manager's frame is not
// taken for it. The first frame is the first read-back of the client area that is no longer
// black, so run it on a server with a black root (Xvfb -br) and no compositing window
// manager. However it ends, it ends the program it started.
#include "residentkib.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto Timeout = 20s;
constexpr auto IdleTime = 1s;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

volatile sig_atomic_t child = 0;

void endChild()
{
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        child = 0;
    }
}

[[noreturn]] void fail(const char *what)
{
    endChild();
    std::fprintf(stderr, "firstframe: %s\n", what);
    std::exit(1);
}

// A timer that is itself ended (by the script that runs it giving up, or by Ctrl+C) takes
// the program with it.
void endChildAndQuit(int)
{
    endChild();
    _exit(1);
}

bool childExited()
{
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child)
        return false;
    child = 0;
    return true;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply{
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free};
    if (!reply)
        fail("cannot look up an atom");
    return reply->atom;
}

// No window, as a window id.
constexpr xcb_window_t NoWindow = XCB_WINDOW_NONE;

class WindowFinder {
public:
    explicit WindowFinder(xcb_connection_t *connection)
        : connection(connection), pidAtom(atom(connection, "_NET_WM_PID"))
    {
    }

    // Waits until a top-level window of the child is mapped. Every window made at the top
    // is watched from its creation, so that its own map is seen wherever a window manager
    // puts it, and its _NET_WM_PID whenever it is set.
    xcb_window_t waitForMappedWindow(Clock::time_point start)
    {
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (Clock::now() - start < Timeout) {
            while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection), &std::free}) {
                const xcb_window_t window = childWindowShownBy(event.get());
                if (window != NoWindow)
                    return window;
            }
            if (xcb_connection_has_error(connection))
                fail("lost the X connection");
            if (childExited())
                fail("the program ended before it mapped a window");
            poll(&fd, 1, 100);
        }
        fail("no window of the program was mapped in time");
    }

private:
    xcb_window_t childWindowShownBy(const xcb_generic_event_t *event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto *create = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            if (create->override_redirect)
                return NoWindow;
            const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY
                                         | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection, create->window, XCB_CW_EVENT_MASK, &events);
            // It may have been named and mapped before it was watched.
            return isChilds(create->window) && isMapped(create->window) ? create->window : NoWindow;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            return property->atom == pidAtom && isChilds(property->window)
                           && isMapped(property->window)
                       ? property->window
                       : NoWindow;
        }
        case XCB_MAP_NOTIFY: {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            return !map->override_redirect && isChilds(map->window) ? map->window : NoWindow;
        }
        default:
            return NoWindow;
        }
    }

    bool isChilds(xcb_window_t window)
    {
        Reply<xcb_get_property_reply_t> reply{
            xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
            &std::free};
        return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4
               && *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()))
                      == static_cast<std::uint32_t>(child);
    }

    bool isMapped(xcb_window_t window)
    {
        Reply<xcb_get_window_attributes_reply_t> reply{
            xcb_get_window_attributes_reply(connection,
                                            xcb_get_window_attributes(connection, window), nullptr),
            &std::free};
        return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    }

    xcb_connection_t *connection;
    xcb_atom_t pidAtom;
};

struct Point {
    std::int16_t x, y;
};

// Points well inside the client area, in the middle and towards its corners, so that no
// single black detail of a window's drawing holds the timer back.
std::array<Point, 5> samplePoints(xcb_connection_t *connection, xcb_window_t window)
{
    Reply<xcb_get_geometry_reply_t> geometry{
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free};
    if (!geometry)
        fail("the window went away");
    const auto at = [&](int xEighths, int yEighths) {
        return Point{static_cast<std::int16_t>(geometry->width * xEighths / 8),
                     static_cast<std::int16_t>(geometry->height * yEighths / 8)};
    };
    return {at(4, 4), at(1, 1), at(7, 1), at(1, 7), at(7, 7)};
}

// False until the window is viewable and one of the points shows something.
bool showsSomething(xcb_connection_t *connection, xcb_window_t window,
                    const std::array<Point, 5> &points)
{
    for (const Point point : points) {
        const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, point.x,
                                          point.y, 1, 1, ~0u);
        Reply<xcb_get_image_reply_t> image{xcb_get_image_reply(connection, cookie, nullptr),
                                           &std::free};
        if (!image)
            return false; // not viewable yet
        const std::uint8_t *pixel = xcb_get_image_data(image.get());
        if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0)
            return true;
    }
    return false;
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The keys of the window, sent to it as the X server would send them, and timed until the
// window shows anything new. The server reports each of the program's drawings into the
// window as it carries it out (the damage extension); the key has shown at the first one
// that changes a pixel.
class KeyTimer {
public:
    KeyTimer(xcb_connection_t *connection, xcb_window_t window)
        : connection(connection), window(window), damage(xcb_generate_id(connection))
    {
        Reply<xcb_get_geometry_reply_t> geometry{
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
            &std::free};
        if (!geometry)
            fail("the window went away");
        width = geometry->width, height = geometry->height;
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection,
                                                                              &xcb_damage_id);
        Reply<xcb_damage_query_version_reply_t> version{
            extension && extension->present ? xcb_damage_query_version_reply(
                connection,
                xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION,
                                         XCB_DAMAGE_MINOR_VERSION),
                nullptr)
                                            : nullptr,
            &std::free};
        if (!version)
            fail("the X server reports no drawing (it has no DAMAGE extension)");
        damageNotify = extension->first_event + XCB_DAMAGE_NOTIFY;
        xcb_damage_create(connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }

    // Milliseconds from the press of the key with keysym to the first change on the screen.
    double time(std::uint32_t keysym)
    {
        const xcb_keycode_t code = keycode(keysym);
        const std::string before = shown({0, 0, width, height});
        // Drawings reported before now are not the key's.
        while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection), &std::free}) {
        }
        const auto pressed = Clock::now();
        send(XCB_KEY_PRESS, code);
        send(XCB_KEY_RELEASE, code);
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (Clock::now() - pressed < Timeout) {
            while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection), &std::free}) {
                if ((event->response_type & 0x7f) != damageNotify)
                    continue;
                const auto drawn = Clock::now();
                const xcb_rectangle_t area =
                    reinterpret_cast<const xcb_damage_notify_event_t *>(event.get())->area;
                if (changed(before, area))
                    return millisecondsBetween(pressed, drawn);
            }
            if (xcb_connection_has_error(connection))
                fail("lost the X connection");
            poll(&fd, 1, 10);
        }
        fail("a key showed nothing in time");
    }

private:
    // The window's pixels in area, row after row.
    std::string shown(xcb_rectangle_t area)
    {
        Reply<xcb_get_image_reply_t> image{
            xcb_get_image_reply(connection,
                                xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, area.x,
                                              area.y, area.width, area.height, ~0u),
                                nullptr),
            &std::free};
        if (!image)
            fail("cannot read the window back");
        return {reinterpret_cast<const char *>(xcb_get_image_data(image.get())),
                std::size_t(xcb_get_image_data_length(image.get()))};
    }

    // Whether area of the window now differs from the whole window's pixels before.
    bool changed(const std::string &before, xcb_rectangle_t area)
    {
        area.width = std::uint16_t(std::min(area.x + area.width, int(width)) - area.x);
        area.height = std::uint16_t(std::min(area.y + area.height, int(height)) - area.y);
        if (area.x < 0 || area.y < 0 || area.width == 0 || area.height == 0)
            return false;
        const std::string now = shown(area);
        // The rows of both come in whole 32-bit words per pixel at this depth.
        const std::size_t pixel = before.size() / (std::size_t(width) * height);
        const std::size_t row = pixel * area.width;
        for (int y = 0; y < area.height; ++y)
            if (now.compare(y * row, row, before,
                            ((area.y + y) * std::size_t(width) + area.x) * pixel, row)
                != 0)
                return true;
        return false;
    }

    xcb_keycode_t keycode(std::uint32_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        Reply<xcb_get_keyboard_mapping_reply_t> mapping{
            xcb_get_keyboard_mapping_reply(
                connection,
                xcb_get_keyboard_mapping(connection, setup->min_keycode, std::uint8_t(count)),
                nullptr),
            &std::free};
        if (!mapping)
            fail("cannot read the keyboard mapping");
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        for (int i = 0; i < count; ++i)
            if (keysyms[i * mapping->keysyms_per_keycode] == keysym)
                return xcb_keycode_t(setup->min_keycode + i);
        fail("a key is not on the keyboard");
    }

    void send(std::uint8_t type, xcb_keycode_t code)
    {
        xcb_key_press_event_t key{};
        key.response_type = type;
        key.detail = code;
        key.time = XCB_CURRENT_TIME;
        key.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        key.event = window;
        key.child = XCB_WINDOW_NONE;
        key.same_screen = 1;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char *>(&key));
        xcb_flush(connection);
    }

    xcb_connection_t *connection;
    xcb_window_t window;
    xcb_damage_damage_t damage;
    std::uint8_t damageNotify = 0;
    std::uint16_t width = 0, height = 0;
};

} // namespace

int main(int argc, char **argv)
{
    const bool keys = argc > 1 && std::strcmp(argv[1], "--keys") == 0;
    if (keys)
        --argc, ++argv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: firstframe [--keys] PROGRAM [ARGUMENTS...]\n");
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
    WindowFinder finder(connection);

    struct sigaction ending {};
    ending.sa_handler = endChildAndQuit;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &ending, nullptr);

    const auto start = Clock::now();
    pid_t spawned = 0;
    if (posix_spawnp(&spawned, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        fail("cannot start the program");
    child = spawned;

    const xcb_window_t window = finder.waitForMappedWindow(start);
    const auto mapped = Clock::now();
    const auto points = samplePoints(connection, window);
    while (!showsSomething(connection, window, points)) {
        if (Clock::now() - start > Timeout)
            fail("the window showed nothing in time");
        if (childExited())
            fail("the program ended before its window showed anything");
        std::this_thread::sleep_for(200us);
    }
    const auto painted = Clock::now();

    std::this_thread::sleep_for(IdleTime);
    const long rss = residentKiB(std::to_string(spawned));
    if (rss < 0)
        fail("no VmRSS in /proc/PID/status");
    char keyTimes[64] = "";
    if (keys) {
        // Tab, and then keys on the map, each once the last one has been shown and a
        // while has passed, as a pupil presses them.
        KeyTimer timer(connection, window);
        constexpr std::uint32_t Tab = 0xff09, Home = 0xff50, End = 0xff57;
        timer.time(Tab);
        std::this_thread::sleep_for(300ms);
        const double first = timer.time(Home);
        double later = 0;
        for (const std::uint32_t key : {End, Home, End, Home}) {
            std::this_thread::sleep_for(300ms);
            later = std::max(later, timer.time(key));
        }
        std::snprintf(keyTimes, sizeof keyTimes, " %f %f", first, later);
    }
    endChild();

    std::printf("%.2f %.2f %ld%s\n", millisecondsBetween(start, mapped),
                millisecondsBetween(start, painted), rss, keyTimes);
    xcb_disconnect(connection);
}
