// A finger for compositor tests: a wlroots virtual pointer (zwlr_virtual_pointer_v1) that moves
// to output pixels and presses, as a person's pointer on that output would.
//
//   virtual_pointer WIDTH HEIGHT STEP...
//
// WIDTH and HEIGHT are the output's pixels; each STEP is "X,Y" (move there, absolute), "down"
// or "up" (the left button). Exit status 1 when there is no compositor or it lacks the protocol.
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// The protocol's interfaces, as its XML declares them; only requests are used.
extern const wl_interface kPointerInterface;

const wl_interface* kNoTypes[5] = {};
const wl_interface* kCreateTypes[] = { &wl_seat_interface, &kPointerInterface };
const wl_interface* kCreateWithOutputTypes[] = { &wl_seat_interface, &wl_output_interface, &kPointerInterface };

const wl_message kPointerRequests[] = {
    { "motion", "uff", kNoTypes },
    { "motion_absolute", "uuuuu", kNoTypes },
    { "button", "uuu", kNoTypes },
    { "axis", "uuf", kNoTypes },
    { "frame", "", kNoTypes },
    { "axis_source", "u", kNoTypes },
    { "axis_stop", "uu", kNoTypes },
    { "axis_discrete", "uufi", kNoTypes },
    { "destroy", "", kNoTypes },
};
const wl_interface kPointerInterface = { "zwlr_virtual_pointer_v1", 2, 9, kPointerRequests, 0, nullptr };

const wl_message kManagerRequests[] = {
    { "create_virtual_pointer", "?on", kCreateTypes },
    { "destroy", "", kNoTypes },
    { "create_virtual_pointer_with_output", "2?o?on", kCreateWithOutputTypes },
};
const wl_interface kManagerInterface = { "zwlr_virtual_pointer_manager_v1", 2, 3, kManagerRequests, 0, nullptr };

enum PointerRequest : uint32_t { kMotionAbsolute = 1, kButton = 2, kFrame = 4, kDestroy = 8 };
constexpr uint32_t kManagerDestroy = 1;
constexpr uint32_t kLeftButton = 0x110;
constexpr int kStepMilliseconds = 100;
constexpr int kSeatMilliseconds = 500;

wl_proxy* s_manager = nullptr;

void Global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, kManagerInterface.name) == 0)
        s_manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kManagerInterface, 1));
}

void GlobalRemoved(void*, wl_registry*, uint32_t) { }

const wl_registry_listener kRegistryListener = { Global, GlobalRemoved };

uint32_t s_time = 0;

void Send(
    wl_display* display, wl_proxy* pointer, uint32_t request, uint32_t a, uint32_t b, uint32_t c = 0, uint32_t d = 0)
{
    s_time += kStepMilliseconds;
    if (request == kMotionAbsolute)
        wl_proxy_marshal_flags(pointer, request, nullptr, 1, 0, s_time, a, b, c, d);
    else
        wl_proxy_marshal_flags(pointer, request, nullptr, 1, 0, s_time, a, b);
    wl_proxy_marshal_flags(pointer, kFrame, nullptr, 1, 0);
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(kStepMilliseconds));
}

}

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const uint32_t width = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const uint32_t height = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtual_pointer: no Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, nullptr);
    wl_display_roundtrip(display);
    if (!s_manager) {
        std::fprintf(stderr, "virtual_pointer: the compositor offers no %s\n", kManagerInterface.name);
        wl_registry_destroy(registry);
        wl_display_disconnect(display);
        return 1;
    }
    wl_proxy* pointer = wl_proxy_marshal_flags(s_manager, 0, &kPointerInterface, 1, 0, nullptr, nullptr);
    // The compositor may make its seat for the first pointer: the windows take it up first.
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(kSeatMilliseconds));
    for (int i = 3; i < argc; ++i) {
        const std::string step = argv[i];
        unsigned x = 0;
        unsigned y = 0;
        if (step == "down" || step == "up")
            Send(display, pointer, kButton, kLeftButton, step == "down" ? 1 : 0);
        else if (std::sscanf(step.c_str(), "%u,%u", &x, &y) == 2)
            Send(display, pointer, kMotionAbsolute, x, y, width, height);
    }
    wl_proxy_marshal_flags(pointer, kDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    wl_proxy_marshal_flags(s_manager, kManagerDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
