#include "app/digitaleuhrform.h"

#include "about/about.h"
#include "app/settingsfile.h"
#include "styles/style1panel.h"
#include "styles/style2panel.h"
#include "styles/style3panel.h"
#include "styles/style4panel.h"
#include "styles/style5panel.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QWindow>

void FormServices::showErrorMessage(QWidget *window, const QString &message)
{
    QMessageBox::critical(window, QStringLiteral("Zentiq"), message);
}

TfrmDigitaleUhrForm::TfrmDigitaleUhrForm(FormServices services) : m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmDigitaleUhrForm"));
    // A normal top-level window rather than a tool window: tool windows get no task-bar or
    // Alt-Tab entry on Linux desktops, and a clock should be easy to find.
    setWindowTitle(QStringLiteral("The time in binary notation ..."));
    createControls();
    createMenu();
    FormCreate();
}

TfrmDigitaleUhrForm::~TfrmDigitaleUhrForm() = default;

void TfrmDigitaleUhrForm::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(client);
    // The animation shrinks the client area to 10 x 10; the layout must not hold it larger.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);

    pnlSystem1Client = new Style1Panel(client);
    pnlSystem2Client = new Style2Panel(client);
    pnlSystem3Client = new Style3Panel(client);
    pnlSystem5Client = new Style5Panel(client);
    pnlSystem4Client = new Style4Panel(client);
    // The stored design geometry, replaced by the settings in FormCreate.
    move(441, 130);
    resize(890, 734);

    timTimer = new QTimer(this);
    timTimer->setObjectName(QStringLiteral("timTimer"));
    timTimer->setInterval(40);
    connect(timTimer, &QTimer::timeout, this, &TfrmDigitaleUhrForm::timTimerTimer);
    timTimer->start();
}

void TfrmDigitaleUhrForm::createMenu()
{
    menuBar()->setObjectName(QStringLiteral("mnuMain"));
    // The right-hand corner holding "About" shows only in the window's own menu bar, not in a
    // desktop's global menu.
    menuBar()->setNativeMenuBar(false);
    mnuFile = menuBar()->addMenu(QStringLiteral("Style"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    struct Item
    {
        const char *name;
        const char *caption;
        void (TfrmDigitaleUhrForm::*handler)();
    };
    const Item items[] = {{"mnuStyle1", "Style #1", &TfrmDigitaleUhrForm::mnuStyle1Click},
                          {"mnuStyle2", "Style #2", &TfrmDigitaleUhrForm::mnuStyle2Click},
                          {"mnuStyle3", "Style #3", &TfrmDigitaleUhrForm::mnuStyle3Click},
                          {"mnuStyle4", "Style #4", &TfrmDigitaleUhrForm::mnuStyle4Click},
                          {"mnuStyle5", "Style #5", &TfrmDigitaleUhrForm::mnuStyle5Click},
                          {"mnuStyle6", "Style #6", &TfrmDigitaleUhrForm::mnuStyle6Click}};
    for (const Item &item : items) {
        QAction *action = mnuFile->addAction(QLatin1String(item.caption), this, item.handler);
        action->setObjectName(QLatin1String(item.name));
    }
    findChild<QAction *>(QStringLiteral("mnuStyle6"))->setVisible(false);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("MenuItem1"));
    mnuFile->addAction(QStringLiteral("View all styles"), this, &TfrmDigitaleUhrForm::mnuViewAllClick)
        ->setObjectName(QStringLiteral("mnuViewAll"));

    // "About" stands at the right end of the menu bar.
    auto *rightBar = new QMenuBar(menuBar());
    rightBar->setObjectName(QStringLiteral("mnuRightBar"));
    rightBar->setNativeMenuBar(false);
    rightBar->addAction(QStringLiteral("About"), this, &TfrmDigitaleUhrForm::mnuAboutClick)
        ->setObjectName(QStringLiteral("mnuAbout"));
    menuBar()->setCornerWidget(rightBar, Qt::TopRightCorner);
}

bool TfrmDigitaleUhrForm::runSettingsStep(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const SettingsError &error) {
        m_services.reportError(this, error.message());
        return false;
    }
}

void TfrmDigitaleUhrForm::FormCreate()
{
    LayoutPending = true;
    CurrentStyle = StyleAll;
    int top = 1;
    int left = 1;
    const bool read = runSettingsStep([&] {
        const IniFile settings(settingsPath());
        CurrentStyle = settings.readInteger(CommonSection, QStringLiteral("Style"), StyleAll);
        top = settings.readInteger(CommonSection, QStringLiteral("Top"), 1);
        left = settings.readInteger(CommonSection, QStringLiteral("Left"), 1);
    });
    if (!read)
        return;
    m_storedPosition = QPoint(left, top);
    m_framePlacementPending = true;
    move(m_storedPosition);
    resize(10, 10);
    neutraliseStyle5Tiles();
}

void TfrmDigitaleUhrForm::neutraliseStyle5Tiles()
{
    for (QObject *child : pnlSystem5Client->children()) {
        if (auto *tile = dynamic_cast<LampButton *>(child)) {
            copyGlyph(tile, pnlSystem5Client->neutralTile());
            tile->setText(QString());
        }
    }
}

void TfrmDigitaleUhrForm::FormShow()
{
    if (!LayoutPending)
        return;
    LayoutPending = false;
    ApplyStyle();
}

void TfrmDigitaleUhrForm::FormPaint()
{
    FormShow();
}

void TfrmDigitaleUhrForm::FormClose()
{
    const QPoint corner = pos();
    runSettingsStep([&] {
        IniFile settings(settingsPath());
        settings.writeIntegers(CommonSection,
                               {{QStringLiteral("Top"), corner.y()}, {QStringLiteral("Left"), corner.x()}});
    });
}

void TfrmDigitaleUhrForm::setVisible(bool visible)
{
    // The first show lays the window out before it exists on the screen, so the window system
    // first sees it at its final size and the invisible animation costs no round trips.
    if (visible && !testAttribute(Qt::WA_WState_Created))
        FormShow();
    QMainWindow::setVisible(visible);
}

void TfrmDigitaleUhrForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
    // The outer corner of the frame goes where the settings say, as pos() reports it at close;
    // placed as a plain position, the client area would go there and the window would creep by
    // the frame size at every start. Only possible once the window exists and before it is
    // mapped.
    if (m_framePlacementPending && windowHandle()) {
        m_framePlacementPending = false;
        windowHandle()->setFramePosition(m_storedPosition);
    }
}

void TfrmDigitaleUhrForm::paintEvent(QPaintEvent *event)
{
    FormPaint();
    QMainWindow::paintEvent(event);
}

void TfrmDigitaleUhrForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

QSize TfrmDigitaleUhrForm::clientSize() const
{
    // Derived from the window size rather than read from the central widget, whose geometry
    // follows only when the layout next runs.
    const QSize window = m_activeStyleRun ? m_windowSize : size();
    return {window.width(), std::max(0, window.height() - menuBar()->sizeHint().height())};
}

void TfrmDigitaleUhrForm::mnuAboutClick()
{
    runAboutCommand(this);
}
