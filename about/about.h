#pragma once

// The About dialog: a fixed 505 x 215 box with the lamp picture, the maker's lines, the notice
// line ending in the executable's file version (read through about/version/versioninfo.h), three
// memory figures taken at creation, an Ok button and a link label that hands the maker's
// address with "?Zentiq" to the desktop. runAboutCommand is the main window's About command.

#include "about/figures/figuretexts.h"
#include "about/figures/memorystatus.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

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
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *owner, AboutServices services = {});

    void lblOrvintClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();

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
