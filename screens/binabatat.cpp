#include "chart.h"

namespace ykt {

namespace {

// The plants chart: no tabs; its first entry carries a stray "L" caption (design).
const ChartTable kPlants{
    "binabatat",
    "Label8",
    {{"Label1", "Image1"},    // seed plants with covered seeds
     {"Label2", "Image2"},    // seed plants with naked seeds
     {"Label3", "Image3"},    // ferns
     {"Label4", "Image4"},    // mosses
     {"Label5", "Image5"},    // algae
     {"Label6", "Image6"},    // lichens
     {"Label7", "Image7"}},   // fungi
    "Picture1",
    "Image8",
    {},
};

}  // namespace

std::unique_ptr<Screen> newBinabatat(Registry& registry) { return newChart(registry, kPlants); }

}  // namespace ykt
