// first_map CMD...: starts CMD and waits until the X display maps its first
// top-level window, then until that window's centre shows something else
// than it did at the map (the first paint); prints the milliseconds from the
// start to both moments and CMD's process id, then leaves CMD running. A
// window manager reparents the program's windows, so any window mapped below
// the root counts. A window whose centre never changes within 5 s has a paint
// time of -1.
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The pixel at x,y of the root window; 0 when it cannot be read.
std::uint32_t pixelAt(xcb_connection_t* x, xcb_window_t root, int px, int py) {
    auto* reply =
        xcb_get_image_reply(x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, px, py, 1, 1, ~0u), nullptr);
    if (!reply) return 0;
    std::uint32_t value = 0;
    if (xcb_get_image_data_length(reply) >= 4) value = *reinterpret_cast<std::uint32_t*>(xcb_get_image_data(reply));
    std::free(reply);
    return value & 0xffffff;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_map CMD...\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "first_map: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(); };
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror("first_map: exec");
        _exit(127);
    }
    xcb_window_t mapped = XCB_NONE;
    double mappedMs = 0;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            mappedMs = since();
        }
        std::free(event);
        if (mapped != XCB_NONE) break;
    }
    if (mapped == XCB_NONE) {
        std::fprintf(stderr, "first_map: the display went away\n");
        return 1;
    }
    auto* geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, mapped), nullptr);
    const int cx = geometry ? geometry->x + geometry->width / 2 : 0;
    const int cy = geometry ? geometry->y + geometry->height / 2 : 0;
    std::free(geometry);
    const std::uint32_t atMap = pixelAt(x, root, cx, cy);
    double paintedMs = -1;
    while (since() < mappedMs + 5000) {
        if (pixelAt(x, root, cx, cy) != atMap) {
            paintedMs = since();
            break;
        }
        usleep(250);
    }
    std::printf("%.1f %.1f %d\n", mappedMs, paintedMs, static_cast<int>(pid));
    return 0;
}
