#pragma once
// How a reported error reaches the user: the system beep, then a modal
// warning box owned by the main window with the location code as its
// caption, the message as its text and a single OK button.

// Installs that presenter for TDM::ReportError.
void ZainstalujPokazOstrzezenie();
