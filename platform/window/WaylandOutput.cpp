/*
 * Asks the Wayland compositor for its outputs over a connection of its own, opened and closed
 * within each call. The registry listener binds every output, the output listener fills one Output
 * record each, and WaylandOutputAt() picks the record for the given position. It gives nullopt
 * when there is no compositor, when the exchange fails or when the choice is not clear.
 */
#include "platform/window/WaylandOutput.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Version 3 sends everything needed here and nothing of version 4's name or description.
constexpr std::uint32_t kOutputVersion = 3;

struct Output {
    // Valid until AskOutputs() destroys it; the records it returns are for their facts alone.
    wl_output* proxy { nullptr };
    int x { 0 };
    int y { 0 };
    bool turned { false };
    int modeWidth { 0 };
    int modeHeight { 0 };
    // Stays 1 when the compositor sends no scale, as with version 1 of the interface.
    int scale { 1 };
};

using Outputs = std::vector<std::unique_ptr<Output>>;

void OnGeometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t, std::int32_t,
    const char*, const char*, std::int32_t transform)
{
    auto* output = static_cast<Output*>(data);
    output->x = x;
    output->y = y;
    // The odd transforms (90, 270 and their flipped forms) turn the panel a quarter.
    output->turned = (transform & 1) != 0;
}

void OnMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height, std::int32_t)
{
    auto* output = static_cast<Output*>(data);
    // An output may list several modes; the one in use carries this flag.
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        output->modeWidth = width;
        output->modeHeight = height;
    }
}

void OnScale(void* data, wl_output*, std::int32_t factor) { static_cast<Output*>(data)->scale = factor; }

// Nothing waits for this event, since the round trips already tell when the facts are in.
void OnDone(void*, wl_output*) { }

// Stands in both the name and the description slot, which belong to version 4 and stay silent at
// the version bound here.
void OnText(void*, wl_output*, const char*) { }

// The order is that of the fields of wl_output_listener: geometry, mode, done, scale, name,
// description.
const wl_output_listener kOutputListener { OnGeometry, OnMode, OnDone, OnScale, OnText, OnText };

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
{
    if (std::strcmp(interface, wl_output_interface.name) != 0)
        return;
    auto output = std::make_unique<Output>();
    // Binding a higher version than the compositor offers is a protocol error, hence the smaller
    // of the two.
    output->proxy = static_cast<wl_output*>(
        wl_registry_bind(registry, name, &wl_output_interface, std::min(version, kOutputVersion)));
    // The listener keeps this address. Each record has its own allocation, so it stays put when
    // the vector grows or the pointer is moved into it.
    wl_output_add_listener(output->proxy, &kOutputListener, output.get());
    static_cast<Outputs*>(data)->push_back(std::move(output));
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) { }

const wl_registry_listener kRegistryListener { OnGlobal, OnGlobalRemove };

struct Disconnect {
    void operator()(wl_display* display) const { wl_display_disconnect(display); }
};

// Every output with its facts: one round trip announces them, the next brings their events.
Outputs AskOutputs(wl_display* display)
{
    Outputs outputs;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &outputs);
    // OnGlobal() binds the outputs during the first round trip, so their events can arrive no
    // sooner than the second. A failure of either leaves the list empty.
    if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0)
        outputs.clear();
    for (const auto& output : outputs)
        wl_output_destroy(output->proxy);
    wl_registry_destroy(registry);
    return outputs;
}

}

std::optional<OutputReport> WaylandOutputAt(int x, int y, int logicalWidth, int logicalHeight)
{
    // A null name means the display named by WAYLAND_DISPLAY, or wayland-0 when that is unset.
    const std::unique_ptr<wl_display, Disconnect> display(wl_display_connect(nullptr));
    if (!display)
        return std::nullopt;
    const Outputs outputs = AskOutputs(display.get());
    const auto there = [x, y](const auto& output) { return output->x == x && output->y == y; };
    // A sole output is taken whatever its position. With outputs at 0,0 and 1920,0, a call for
    // 1920,0 picks the second.
    const auto found = outputs.size() == 1 ? outputs.begin() : std::ranges::find_if(outputs, there);
    // Two outputs at the same position, as when mirrored, cannot be told apart, and a width of 0
    // means that no current mode was reported.
    if (found == outputs.end() || std::ranges::count_if(outputs, there) > 1 || (*found)->modeWidth <= 0)
        return std::nullopt;
    const Output& output = **found;
    return OutputReport { output.modeWidth, output.modeHeight, output.turned, output.scale, logicalWidth,
        logicalHeight };
}
