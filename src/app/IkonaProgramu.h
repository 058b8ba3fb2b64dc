#pragma once
// The program's icon for its windows (on X11 the window manager shows it
// in the title bar, the taskbar and Alt+Tab).

#include <QIcon>

// The menu icon's picture drawn at the usual sizes; drawn here rather than
// left to an icon-engine plugin, so it never depends on one being installed.
QIcon IkonaProgramu();
