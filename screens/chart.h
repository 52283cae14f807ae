#pragma once

#include <memory>
#include <vector>

#include "screen.h"

namespace ykt {

// The three classification charts: a key in the background, a menu of its
// groups down the right-hand side whose entries show the groups' pages over
// the key, and an exit door at the bottom-left corner.
std::unique_ptr<Screen> newBifi9ariat(Registry& registry);
std::unique_ptr<Screen> newBilafi9ariat(Registry& registry);
std::unique_ptr<Screen> newBinabatat(Registry& registry);

// A menu entry and the page it shows.
struct ChartEntry {
    const char* hotSpot;
    const char* page;
};

// A picture button that shows another chart.
struct ChartTab {
    const char* button;
    const char* chart;
};

// What tells one chart from another; the rest of a chart is its design.
struct ChartTable {
    const char* kind;
    const char* keyEntry;             // the first menu entry: every page hidden, the key shows
    std::vector<ChartEntry> entries;  // in the order their pages are written
    const char* door;                 // a picture box whose own picture is the open door
    const char* doorCover;            // the closed door lying over it
    std::vector<ChartTab> tabs;
};

// The two animal charts carry the same tabs, one to each of them.
inline const std::vector<ChartTab> kAnimalChartTabs = {{"ARButton1", "bilafi9ariat"}, {"ARButton2", "bifi9ariat"}};

std::unique_ptr<Screen> newChart(Registry& registry, const ChartTable& table);

}  // namespace ykt
