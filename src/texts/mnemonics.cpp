// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/mnemonics.h"

#include <QSet>

namespace {

// Where in the first `length` characters of `text` the mnemonic goes, or -1.
qsizetype mnemonicAt(const QString& text, qsizetype length, const QSet<QChar>& taken)
{
    for (const bool wordStartsOnly : {true, false})
        for (qsizetype i = 0; i < length; ++i) {
            const QChar c = text[i];
            if (!c.isLetterOrNumber() || taken.contains(c.toLower()))
                continue;
            if (wordStartsOnly && i > 0 && text[i - 1].isLetterOrNumber())
                continue;
            return i;
        }
    return -1;
}

// `text` with its own `c` written twice, and `mark` before its character `at` (-1: none).
QString marked(const QString& text, QChar c, qsizetype at, QChar mark)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == at)
            result += mark;
        result += text[i];
        if (text[i] == c)
            result += c;
    }
    return result;
}

} // namespace

QStringList withMnemonics(const QStringList& texts, MenuWay way)
{
    QSet<QChar> taken;
    QStringList result;
    for (const QString& text : texts) {
        const qsizetype ampersand = text.indexOf(u'&');
        const bool overBus = way == MenuWay::OverBus;
        const qsizetype at =
            mnemonicAt(text, overBus && ampersand >= 0 ? ampersand : text.size(), taken);
        if (at >= 0)
            taken.insert(text[at].toLower());
        if (!overBus) {
            result << marked(text, u'&', at, u'&');
            continue;
        }
        QString bus = marked(text, u'_', at, u'&');
        // No letter before the text's first '&': that one, doubled, becomes the mark and the
        // '&' it marks.
        if (at < 0 && ampersand >= 0)
            bus.insert(bus.indexOf(u'&'), u'&');
        result << bus;
    }
    return result;
}
