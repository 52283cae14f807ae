/*
 * Fills the given registry with pairs of a screen's name and the factory function that builds it.
 * No screen is built here: the functions are only handed over, and each takes the registry again
 * when it is called, so that its screen can reach the others. The names are the strings that calls
 * such as show("cyc") or setEnabled("abidaya", true) use, so a change of spelling here has to be
 * carried to those calls and to the name the screen gives its base class.
 */
#include "BOYKT.h"
#include "Daouratmaa.h"
#include "aMaroc.h"
#include "abidaya.h"
#include "aceuil2.h"
#include "acod1.h"
#include "aidisraa.h"
#include "aindex.h"
#include "aya.h"
#include "ayat2.h"
#include "aydo.h"
#include "aydo3a.h"
#include "chart.h"
#include "cyc.h"
#include "hydrology.h"
#include "istimara.h"
#include "macr.h"
#include "nasa.h"
#include "orvek.h"
#include "program.h"
#include "registry.h"
#include "video_window.h"

namespace ykt {

void registerScreens(Registry& registry) {
    registry.add("acod1", newAcod1);
    registry.add("aindex", newAindex);
    registry.add("BOYKT", newBOYKT);
    registry.add("aidisraa", newAidisraa);
    registry.add("aceuil2", newAceuil2);
    registry.add("aya", newAya);
    registry.add("Daouratmaa", newDaouratmaa);
    registry.add("bifi9ariat", newBifi9ariat);
    registry.add("bilafi9ariat", newBilafi9ariat);
    registry.add("binabatat", newBinabatat);
    registry.add("aydo", newAydo);
    registry.add("aydo3a", newAydo3a);
    // These two, maratagrirt and Nzh are the video windows; video_window.h declares their
    // factories together.
    registry.add("marahi", newMarahi);
    registry.add("marahilinjaz", newMarahilinjaz);
    registry.add("maratagrirt", newMaratagrirt);
    registry.add("Nzh", newNzh);
    registry.add("cyc", newCyc);
    registry.add("nasa", newNasa);
    registry.add("aMaroc", newAMaroc);
    registry.add("aMacfmil", newAMacfmil);
    registry.add("aMarocaracter", newAMarocaracter);
    registry.add("abidaya", newAbidaya);
    registry.add("istimara", newIstimara);
    registry.add("ahydro", newAhydro);
    registry.add("ahydrojhd", newAhydrojhd);
    registry.add("orvek", newOrvek);
    registry.add("ayat2", newAyat2);
    registry.add("macr", newMacr);
}

}  // namespace ykt
