#include "chart.h"

namespace ykt {

namespace {

// The invertebrates chart, reached only through the animal charts' tabs.
const ChartTable kInvertebrates{
    "bilafi9ariat",
    "Label10",
    {{"Label1", "Image1"},    // arachnids
     {"Label2", "Image2"},    // crustaceans
     {"Label3", "Image3"},    // insects
     {"Label4", "Image4"},    // myriapods
     {"Label5", "Image5"},    // gastropods
     {"Label6", "Image6"},    // cephalopods
     {"Label7", "Image7"},    // bivalves
     {"Label8", "Image8"},    // echinoderms
     {"Label9", "Image9"}},   // annelids
    "Picture1",
    "Image10",
    kAnimalChartTabs,
};

}  // namespace

std::unique_ptr<Screen> newBilafi9ariat(Registry& registry) { return newChart(registry, kInvertebrates); }

}  // namespace ykt
