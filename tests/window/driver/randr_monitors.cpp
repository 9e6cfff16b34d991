/*
 * Replaces the server's monitor setup through RandR: it checks the version, fetches the outputs,
 * then sends one XRRSetMonitor request for each wanted layout. The first layout is tied to the
 * server's first output and the rest to none, so the order of the list matters.
 */
#include "tests/window/driver/randr_monitors.h"

#include <X11/extensions/Xrandr.h>

#include <memory>
#include <stdexcept>

namespace window_driver {

void define_monitors(const XConnection& x, const std::vector<MonitorLayout>& monitors) {
    int major = 0;
    int minor = 0;
    // Major and minor are joined into one number: 1.5 gives 105 and passes, 1.4 gives 104 and
    // fails.
    if (!XRRQueryVersion(x.get(), &major, &minor) || major * 100 + minor < 105) {
        throw std::runtime_error("the X server has no RandR 1.5 monitors");
    }
    const std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)> resources(
        XRRGetScreenResources(x.get(), x.root()), XRRFreeScreenResources);
    if (!resources || resources->noutput < 1)
        throw std::runtime_error("the X server has no output");
    bool first = true;
    for (const MonitorLayout& wanted : monitors) {
        const std::unique_ptr<XRRMonitorInfo, decltype(&XRRFreeMonitors)> monitor(
            XRRAllocateMonitor(x.get(), first ? 1 : 0), XRRFreeMonitors);
        monitor->name = x.atom(wanted.name.c_str());
        monitor->primary = wanted.primary;
        monitor->x = wanted.area.left;
        monitor->y = wanted.area.top;
        monitor->width = wanted.area.width();
        monitor->height = wanted.area.height();
        // About 96 dots per inch; nothing reads it.
        monitor->mwidth = wanted.area.width() * 254 / 960;
        // 254 / 960 is 25.4 mm per inch over 96 dots: 1080 pixels give 285 mm, rounded down.
        monitor->mheight = wanted.area.height() * 254 / 960;
        if (first) monitor->outputs[0] = resources->outputs[0];
        XRRSetMonitor(x.get(), x.root(), monitor.get());
        first = false;
    }
    // Waits until the server has handled the requests, so a caller can go on with the new monitors
    // in place.
    XSync(x.get(), False);
}

}  // namespace window_driver
