#pragma once

#include <QProxyStyle>

// The application's style: the one the toolkit chose (the platform's, or the user's -style),
// except that the menu bar's overflow arrow, a picture in a format the clock reads nowhere else,
// is read only when it is first shown. Reading it at once would load every image-format plug-in
// into the clock at start, to ask each whether it reads the file.
class ApplicationStyle : public QProxyStyle
{
public:
    explicit ApplicationStyle(const QString &baseStyleName);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Wraps the style the toolkit chose in an ApplicationStyle; call once the application exists.
void installApplicationStyle();
