#pragma once
// Export from the command line, without any window:
//   taktikon --export drawing.xqx|.zqx out.png|.jpg|.pdf|.svg [options]
// The same export code as the windows. Exit status 0 on success, 1 when the
// export fails, 2 for a wrong command line; messages in Polish on standard
// error.

#include <QString>
#include <QStringList>

namespace EksportWierszaPolecen {

// The arguments (without the program name) ask for the export or for help.
bool Dotyczy(const QStringList& argumenty);
bool Dotyczy(int argc, char** argv);

// The options, as "--help" prints them.
QString Pomoc();

// Runs the export in a process of its own: picks the offscreen platform
// (no display is needed), makes the application object, exports.
int Uruchom(int argc, char** argv);

// The export itself, inside an existing application object; messages go to
// bledy.
int Eksportuj(const QStringList& argumenty, QString& bledy);

} // namespace EksportWierszaPolecen
