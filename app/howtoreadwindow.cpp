#include "app/howtoreadwindow.h"

#include "styles/howtoread.h"

#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

HowToReadWindow::HowToReadWindow(QWidget *clock) : QWidget(clock, Qt::Window)
{
    setObjectName(QStringLiteral("frmHowToRead"));
    setWindowTitle(tr("How to read the clock"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtHowToRead"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setAccessibleName(windowTitle());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    resize(480, 440);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HowToReadWindow::showReading(PanelSet panels, const TimeOfDay &time)
{
    const QString reading = howToRead(panels, time);
    if (reading != m_text->toPlainText())
        m_text->setPlainText(reading);
}

QString HowToReadWindow::text() const
{
    return m_text->toPlainText();
}
