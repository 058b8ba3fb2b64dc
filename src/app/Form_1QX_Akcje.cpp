// Tool choice and the refresh of the actions' state and shortcuts.
#include "app/Form_1QX.h"

#include "app/PasekStanu.h"
#include "app/RegulyAkcji.h"
#include "app/Skroty.h"
#include "app/TabelaAkcji.h"
#include "editor/FrmEdytor.h"
#include "editor/Kanal.h"
#include "shared/ui/TDMUI.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>

void TForm_1QX::SelectTool(QAction* tool)
{
    // Every tool is unchecked first, so exactly the chosen one ends up checked.
    for (const QString& name : AkcjeNarzedzi())
        Akcja(name)->setChecked(false);
    edytor_->UstawNarzedzie(tool->objectName());
    tool->setChecked(true);
    pasekStanu_->UstawNarzedzie(tool->icon(), tool->text());
    pasekStanu_->UstawTekst(TPasekStanu::panelTekstu, QString());
    const QString name = tool->objectName();
    // The segment count box shows only for the circle and ellipse tools.
    pasekStanu_->PoleSegmentow()->setVisible(name == Kanal::aOkrag || name == Kanal::aElipsa);
}

void TForm_1QX::aOkragExecute()
{
    // After the status bar has laid out the box it has just shown.
    QTimer::singleShot(0, this, [this] {
        TDMUI::ShowPopupNear(*pasekStanu_->LiczbaSegmentow(), TPasekStanu::podpowiedzSegmentow,
                             QStringLiteral("LT"), 4000);
    });
}

bool TForm_1QX::EdytorMaFokus() const
{
    const QWidget* focus = QApplication::focusWidget();
    // Also true when the focus is on a widget inside the editor.
    return focus && (focus == edytor_ || edytor_->isAncestorOf(focus));
}

void TForm_1QX::RefreshActions(bool fromFocus)
{
    fokusDlaAkcji_ = fromFocus && EdytorMaFokus();
    // Restarting the single-shot 100 ms timer merges a burst of calls into one application of the
    // rules, after the last call.
    timerAkcje_->start();
}

void TForm_1QX::RefreshNow(bool fromFocus)
{
    fokusDlaAkcji_ = fromFocus && EdytorMaFokus();
    // Stopping the pending timer keeps the rules from being applied a second time.
    timerAkcje_->stop();
    ZastosujRegulyAkcji();
}

void TForm_1QX::TimerAkcje_OnTimer()
{
    timerAkcje_->stop();
    ZastosujRegulyAkcji();
}

void TForm_1QX::ZastosujRegulyAkcji()
{
    for (const TStanWlaczenia& rule : RegulyAkcji(StanAkcji())) {
        // This rule drives two submenus, the menu bar one and the popup copy, which are menus
        // rather than actions.
        if (rule.Nazwa == QLatin1StringView("mnuPrzeniesNaWarstwe")) {
            mnuPrzeniesNaWarstwe_->setEnabled(rule.Wlaczona);
            popPrzeniesNaWarstwe_->setEnabled(rule.Wlaczona);
        } else {
            Akcja(rule.Nazwa)->setEnabled(rule.Wlaczona);
        }
    }
    // Shortcuts follow the focus flag set by RefreshActions or RefreshNow.
    UstawSkroty(akcje_, fokusDlaAkcji_);
}
