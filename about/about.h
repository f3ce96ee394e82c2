#pragma once

// The About dialog: a fixed 505 x 215 box with the lamp picture, the maker's lines, the notice
// line ending in the executable's file version (read through about/versioninfo.h), three
// memory figures taken at creation, an Ok button and a link label that hands the maker's
// address with "?Zentiq" to the desktop. runAboutCommand is the main window's About command.

#include <QByteArray>
#include <QDesktopServices>
#include <QDialog>
#include <QLocale>
#include <QUrl>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

struct MemoryStatus
{
    quint32 load = 0; // percent of physical memory in use, 0..100
    quint64 totalPhys = 0;
    quint64 availPhys = 0;
};

// The machine's memory now; zeros where the system does not tell.
MemoryStatus systemMemoryStatus();
// The figures from the text of /proc/meminfo (MemTotal, MemAvailable); zeros when either is
// missing.
MemoryStatus memoryStatusFromMeminfo(QByteArrayView text);

// bytes / 1024, rounded, digits grouped by the locale's separator, then " KB": "8,388,608 KB".
QString kilobytesText(quint64 bytes, const QLocale &locale);
// "37 %".
QString memoryLoadText(quint32 load);
// The link's address: the label text, "?" and the program's name; "https://" in front when the
// text names no scheme, so the desktop opens it in the browser.
QUrl linkAddress(const QString &labelText);

// What the dialog takes from outside; tests replace each.
struct AboutServices
{
    // The running program's executable as an 8-bit path.
    std::function<QByteArray()> executablePath = runningExecutable;
    std::function<MemoryStatus()> memoryStatus = systemMemoryStatus;
    // Its result is not used: a link that does not open leaves the dialog as it is.
    std::function<bool(const QUrl &)> openUrl = QDesktopServices::openUrl;
    QLocale locale; // the user's regional settings

    static QByteArray runningExecutable();
};

class TfrmAbout : public QDialog
{
public:
    explicit TfrmAbout(QWidget *owner, AboutServices services = {});

    void FormCreate();
    void lblOrvintClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AboutServices m_services;

    QFrame *Panel1;
    QFrame *Panel2;
    QLabel *lblOrvint;
    QLabel *lblVisit;
    QPushButton *BitBtn1;
    QFrame *Panel3;
    QFrame *Panel4;
    QLabel *Label1;
    QLabel *Image1;
    QLabel *Label2;
    QFrame *Bevel1;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *PhysMem;
    QLabel *FreeRes;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *lblFreeForApp;
};

// The About command: a fresh dialog owned by mainWindow, titled "About Zentiq", shown modally
// and destroyed when it closes (also when an exception leaves the modal display).
void runAboutCommand(QWidget *mainWindow, const AboutServices &services = {});
