#include "app/howtoreadwindow.h"

#include "styles/notations.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// Its height grows where the explanations need more.
constexpr QSize DefaultSize(480, 440);

} // namespace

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
    resize(DefaultSize);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HowToReadWindow::showReading(PanelSet panels, const TimeOfDay &time)
{
    // Compared with what was set, not with toPlainText(), which gives the non-breaking spaces
    // of the sums back as plain ones.
    QString reading = howToRead(panels, time);
    if (reading == m_reading)
        return;
    m_text->setPlainText(reading);
    m_reading = std::move(reading);
    if (panels != m_panels) {
        m_panels = panels;
        fitHeightToText();
    }
}

void HowToReadWindow::fitHeightToText()
{
    // The text as the edit lays it out at the window's width, measured before the window shows,
    // beside a scroll bar: the one it may have now, which goes once the text fits.
    const QMargins margins = layout()->contentsMargins();
    const int frames = 2 * m_text->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_text);
    QTextDocument measure;
    measure.setDefaultFont(m_text->font());
    measure.setDocumentMargin(m_text->document()->documentMargin());
    measure.setPlainText(m_reading);
    measure.setTextWidth(width() - margins.left() - margins.right() - frames - scrollBar);
    // One line more, as the edit scrolls by whole lines and lays a line out a little taller.
    const int text = qCeil(measure.size().height()) + m_text->fontMetrics().lineSpacing();
    int wanted = text + margins.top() + margins.bottom() + frames;
    if (const QScreen *shownOn = screen())
        wanted = std::min(wanted, shownOn->availableGeometry().height() * 9 / 10);
    resize(width(), std::max(wanted, DefaultSize.height()));
}

QString HowToReadWindow::text() const
{
    return m_text->toPlainText();
}
