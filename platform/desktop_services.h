#pragma once

#include "services.h"

namespace ykt::platform {

// Slide shows in LibreOffice Impress, started detached.
class SlideShows : public Presentations {
public:
    void openSlideShow(const std::string& path) override;
};

// The system's browser.
class SystemBrowser : public Browser {
public:
    void open(const std::string& address) override;
};

}  // namespace ykt::platform
