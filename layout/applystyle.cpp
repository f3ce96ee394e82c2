// Style selection and the animated resize of the main window.
#include "app/digitaleuhrform.h"

#include "app/settingsfile.h"
#include "styles/style1panel.h"
#include "styles/style2panel.h"
#include "styles/style3panel.h"
#include "styles/style4panel.h"
#include "styles/style5panel.h"

#include <QScopedValueRollback>

void TfrmDigitaleUhrForm::mnuStyle1Click()
{
    selectStyle(1);
}
void TfrmDigitaleUhrForm::mnuStyle2Click()
{
    selectStyle(2);
}
void TfrmDigitaleUhrForm::mnuStyle3Click()
{
    selectStyle(3);
}
void TfrmDigitaleUhrForm::mnuStyle4Click()
{
    selectStyle(4);
}
void TfrmDigitaleUhrForm::mnuStyle5Click()
{
    selectStyle(5);
}
void TfrmDigitaleUhrForm::mnuStyle6Click()
{
    selectStyle(6);
}
void TfrmDigitaleUhrForm::mnuViewAllClick()
{
    selectStyle(StyleAll);
}

void TfrmDigitaleUhrForm::selectStyle(qint32 styleCode)
{
    CurrentStyle = styleCode;
    ApplyStyle();
}

void TfrmDigitaleUhrForm::ApplyStyle()
{
    const bool stored = runSettingsStep([&] {
        IniFile settings(settingsPath());
        settings.writeInteger(CommonSection, QStringLiteral("Style"), CurrentStyle);
    });
    if (!stored)
        return;

    // A style command handled inside this run's event processing runs to its end and sizes the
    // window for the style finally shown; this run then steps aside.
    const QScopedValueRollback<quint64> activeRun(m_activeStyleRun, ++m_styleRuns);
    // Steps count from the size as this program sets it. On screen the window manager answers
    // each resize later, and its answers to earlier steps briefly set the widget back; steps
    // taken from such a reading would pile up and end off target. The size on entry is the
    // real one, so a window resized by hand shrinks from where the user left it.
    m_windowSize = size();

    if (shrinkWindow(*this).superseded)
        return;

    QWidget *const panels[PanelCount] = {pnlSystem1Client, pnlSystem2Client, pnlSystem3Client,
                                         pnlSystem4Client, pnlSystem5Client};
    PanelSizes sizes;
    for (int i = 0; i < PanelCount; ++i)
        sizes[i] = panels[i]->size();
    const StyleLayout layout = layoutForStyle(CurrentStyle, sizes);
    if (layout.changesPanels) {
        for (int i = 0; i < PanelCount; ++i) {
            panels[i]->setVisible(layout.panels[i].visible);
            if (layout.panels[i].topLeft)
                panels[i]->move(*layout.panels[i].topLeft);
        }
    }
    // A code with no panel keeps the shrunken size.
    if (layout.target)
        growWindow(*this, *layout.target);
}

void TfrmDigitaleUhrForm::resizeWindowBy(int dWidth, int dHeight)
{
    m_windowSize =
        QSize(std::max(1, m_windowSize.width() + dWidth), std::max(1, m_windowSize.height() + dHeight));
    resize(m_windowSize);
}

bool TfrmDigitaleUhrForm::superseded() const
{
    return m_activeStyleRun != m_styleRuns;
}
