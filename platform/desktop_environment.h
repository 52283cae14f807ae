#pragma once

#include <string>
#include <thread>

namespace ykt::platform {

// Picks the display platform before the application object exists. The
// program places its windows and keeps them off the taskbar through X11, so
// under Wayland it runs on XWayland unless the user chose a platform
// (QT_QPA_PLATFORM). Returns an empty text when the desktop can be used, or
// the one line to print when there is none.
std::string chooseDisplayPlatform();

// Makes the program's character type UTF-8 when the user's locale is not
// (the plain C locale): design texts are UTF-8, and X11's legacy window
// titles are written in the locale's encoding.
void useUtf8Characters();

// Keeps the heap in two malloc arenas for the whole process. Each video
// window's media pipeline starts threads of its own, which otherwise take
// arenas of their own whose freed memory the process keeps: about 1.5 MB
// more for each video window opened and closed, all day long.
void keepFewMallocArenas();

// Reads the font configuration (its files and font caches: several
// milliseconds) on a thread of its own while the application object starts,
// so that the first text of the first window finds it loaded. The thread
// ends by itself; it is joined when the returned object goes.
std::jthread loadFontConfigurationEarly();

}  // namespace ykt::platform
