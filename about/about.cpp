#include "about/about.h"

#include "about/version/versioninfo.h"
#include "assets/pictures.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <memory>

namespace {

// The maker's lines, which the program's owner sets. The maker's name is a name and stays as it
// is in every language.
const char *const MakerTagline = QT_TRANSLATE_NOOP("TfrmAbout", "software development");
const QString MakerName = QStringLiteral("Zentiq developers");
const QString MakerNotice = QStringLiteral("(c) 2026 Zentiq developers");
const QString MakerAddress = QStringLiteral("zentiq.example");

QFont makerFont(int pixelSize, bool underline)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif); // where that face is missing, the default sans face
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setUnderline(underline);
    return font;
}

QFrame *panel(QWidget *parent, const char *name, QRect geometry, QFrame::Shape shape, QFrame::Shadow shadow)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    frame->setFrameStyle(shape | shadow);
    frame->setLineWidth(1);
    frame->setMidLineWidth(0);
    return frame;
}

// Labels size themselves to their text, growing to the right from their design place.
QLabel *label(QWidget *parent, const char *name, QRect geometry, const QString &text)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    result->setGeometry(geometry);
    result->adjustSize();
    return result;
}

void setCaption(QLabel *target, const QString &text)
{
    target->setText(text);
    target->adjustSize();
}

} // namespace

QByteArray AboutServices::runningExecutable()
{
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

TfrmAbout::TfrmAbout(QWidget *owner, AboutServices services)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmAbout"));
    //: The dialog's own title, which the About command completes as "About %1".
    setWindowTitle(tr("About"));
    setFixedSize(505, 215);
    setSizeGripEnabled(false);
    QFont formFont = font();
    formFont.setPixelSize(13);
    setFont(formFont);

    // An outer raised and an inner lowered line, one pixel each.
    Panel1 = panel(this, "Panel1", {0, 0, 505, 215}, QFrame::Box, QFrame::Raised);
    Panel2 = panel(Panel1, "Panel2", {2, 181, 501, 32}, QFrame::Panel, QFrame::Sunken);
    lblOrvint = label(Panel2, "lblOrvint", {392, 12, 99, 13}, MakerAddress);
    lblOrvint->setFont(makerFont(11, true));
    QPalette link = lblOrvint->palette();
    link.setColor(QPalette::WindowText, Qt::blue);
    lblOrvint->setPalette(link);
    lblOrvint->setCursor(Qt::PointingHandCursor);
    lblOrvint->adjustSize();
    lblOrvint->installEventFilter(this);
    lblVisit = label(Panel2, "lblVisit", {304, 8, 72, 17}, tr("Please Visit :"));
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("Ok"), Panel2);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(4, 4, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    Panel3 = panel(Panel1, "Panel3", {2, 2, 501, 179}, QFrame::Panel, QFrame::Sunken);
    Panel4 = panel(Panel3, "Panel4", {1, 1, 499, 177}, QFrame::Panel, QFrame::Sunken);
    Label1 = label(Panel4, "Label1", {48, 6, 153, 16}, tr(MakerTagline));
    Label1->setFont(makerFont(13, false));
    Label1->adjustSize();
    Image1 = new QLabel(Panel4);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 32, 32);
    // A fresh dialog is built for every showing, already on the screen it opens on, so the
    // picture that suits that screen is chosen once.
    const int scale = pictureScale(devicePixelRatio());
    QPixmap lamps = QPixmap::fromImage(readPictureAtScale(QStringLiteral(":/about/lamps.bmp"), scale));
    if (!lamps.isNull()) {
        lamps.setMask(lamps.createMaskFromColor(Qt::black)); // black is the transparent colour
        Image1->setPixmap(lamps);
        Image1->resize(lamps.deviceIndependentSize().toSize());
    }
    Label2 = label(Panel4, "Label2", {8, 45, 105, 17}, MakerNotice);
    Bevel1 = panel(Panel4, "Bevel1", {13, 82, 480, 2}, QFrame::HLine, QFrame::Sunken);
    Label3 = label(Panel4, "Label3", {12, 97, 230, 17}, tr("Physical Memory Available to Windows:"));
    Label4 = label(Panel4, "Label4", {12, 119, 92, 17}, tr("Memory in Use:"));
    PhysMem = label(Panel4, "PhysMem", {280, 97, 7, 17}, QStringLiteral("0"));
    FreeRes = label(Panel4, "FreeRes", {280, 119, 7, 17}, QStringLiteral("0"));
    Label5 = label(Panel4, "Label5", {48, 24, 158, 16}, MakerName);
    Label5->setFont(makerFont(13, false));
    Label5->adjustSize();
    Label6 = label(Panel4, "Label6", {12, 140, 121, 17},
                   //: The physical memory free for applications to use now, not the memory this
                   //: program uses; the rows above give the total and the share in use.
                   tr("Application Memory:"));
    lblFreeForApp = label(Panel4, "lblFreeForApp", {280, 140, 7, 17}, QStringLiteral("0"));

    BitBtn1->setFocus();
    FormCreate();
}

void TfrmAbout::FormCreate()
{
    const TVersionStrings version = GetVersionStrings(m_services.executablePath());
    setCaption(Label2, Label2->text() + QStringLiteral("; V") + versionSlotText(version, vsFileVersion));

    const MemoryStatus memory = m_services.memoryStatus();
    // The row "Physical Memory Available to Windows:" shows the total, "Application Memory:"
    // what is free now.
    setCaption(PhysMem, kilobytesText(memory.totalPhys, m_services.locale));
    setCaption(FreeRes, memoryLoadText(memory.load));
    setCaption(lblFreeForApp, kilobytesText(memory.availPhys, m_services.locale));
}

void TfrmAbout::lblOrvintClick()
{
    m_services.openUrl(linkAddress(lblOrvint->text()));
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    // Centred on the screen each time it is shown, not over the main window.
    if (const QScreen *where = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblOrvint && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        lblOrvint->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        lblOrvintClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void runAboutCommand(QWidget *mainWindow, const AboutServices &services)
{
    const auto dialog = std::make_unique<TfrmAbout>(mainWindow, services);
    //: The About dialog's title; %1 is the program's name.
    dialog->setWindowTitle(TfrmAbout::tr("About %1").arg(ProgramName));
    dialog->exec();
}
