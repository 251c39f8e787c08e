// Bulgarian for the toolkit's own texts that the window can show: the entries of the
// menus that the information box and its scroll bar open.
#pragma once

#include <QTranslator>

class ToolkitTexts : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation, int n) const override;
    bool isEmpty() const override;
};
