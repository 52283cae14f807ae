#include "chart.h"

namespace ykt {

namespace {

// The vertebrates chart: animals with a backbone, sorted by body covering.
const ChartTable kVertebrates{
    "bifi9ariat",
    "Label0",
    {{"Label1", "Image1"},    // mammals
     {"Label2", "Image2"},    // birds
     {"Label3", "Image3"},    // reptiles
     {"Label4", "Image4"},    // amphibians
     {"Label5", "Image5"}},   // fish
    "Picture1",
    "Image6",
    kAnimalChartTabs,
};

}  // namespace

std::unique_ptr<Screen> newBifi9ariat(Registry& registry) { return newChart(registry, kVertebrates); }

}  // namespace ykt
