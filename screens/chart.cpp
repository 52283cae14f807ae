/*
 * Builds a chart screen from a ChartTable: the constructor collects the page names, then ties the
 * menu entries, door and tabs to their handlers. Menu clicks go through showPage, which works on
 * the whole page list, so one page at most stays visible.
 */
#include "chart.h"

#include <string_view>

#include "page_group.h"
#include "registry.h"

namespace ykt {

namespace {

class Chart : public Screen {
public:
    Chart(Registry& registry, const ChartTable& table) : Screen(registry, table.kind), table_(table) {
        for (const ChartEntry& entry : table_.entries) pages_.push_back(entry.page);

        on(table_.keyEntry, Event::Click, [this] { showPage(""); });
        for (const ChartEntry& entry : table_.entries)
            on(entry.hotSpot, Event::Click, [this, page = entry.page] { showPage(page); });
        // Only the bare background shows the closed door again.
        onScreen(Event::MouseMove, [this] { ctl(table_.doorCover).setVisible(true); });
        // Hiding the cover uncovers the door beneath, which then receives the click that closes
        // the chart.
        on(table_.doorCover, Event::MouseMove, [this] { ctl(table_.doorCover).setVisible(false); });
        on(table_.door, Event::Click, [this] { unloadSelf(); });
        for (const ChartTab& tab : table_.tabs)
            on(tab.button, Event::ButtonClick, [this, chart = tab.chart] { show(chart); });
    }

private:
    // An empty page hides them all.
    void showPage(std::string_view page) { showOnly(registry(), kind(), pages_, page); }

    // Held by reference, so the table must outlive the screen; the charts pass namespace-scope
    // constants.
    const ChartTable& table_;
    std::vector<std::string_view> pages_;
};

}  // namespace

std::unique_ptr<Screen> newChart(Registry& registry, const ChartTable& table) {
    return std::make_unique<Chart>(registry, table);
}

}  // namespace ykt
