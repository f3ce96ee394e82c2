// The main window's part of the clock tick.
#include "app/digitaleuhrform.h"

#include "styles/style1panel.h"
#include "styles/style2panel.h"
#include "styles/style3panel.h"
#include "styles/style4panel.h"
#include "styles/style5panel.h"

#include <QCoreApplication>

// Hands over one clock sample, the time last drawn and the form itself as the target the tick acts
// on.
void TfrmDigitaleUhrForm::timTimerTimer()
{
    runClockTick(m_services.clock->now(), m_lastDrawn, CurrentStyle, *this);
}

void TfrmDigitaleUhrForm::updateStyle(int panel, int hour, int minute, int second)
{
    // Panel numbers start at 1; a number outside 1 to 5 matches no case and draws nothing.
    switch (panel) {
    case 1:
        pnlSystem1Client->UpdateStyle1(hour, minute, second);
        break;
    case 2:
        pnlSystem2Client->UpdateStyle2(hour, minute, second);
        break;
    case 3:
        pnlSystem3Client->UpdateStyle3(hour, minute, second);
        break;
    case 4:
        pnlSystem4Client->UpdateStyle4(hour, minute, second);
        break;
    case 5:
        pnlSystem5Client->UpdateStyle5(hour, minute, second);
        break;
    }
}

void TfrmDigitaleUhrForm::processWaitingEvents()
{
    // Pending event handlers run inside this call, so the form's state may have changed by the
    // time it returns.
    QCoreApplication::processEvents();
}
