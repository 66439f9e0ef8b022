// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/mnemonics.h"

#include <QSet>

namespace {

// Where in `text` the mnemonic goes, or -1.
qsizetype mnemonicAt(const QString& text, const QSet<QChar>& taken)
{
    for (const bool wordStartsOnly : {true, false})
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!c.isLetterOrNumber() || taken.contains(c.toLower()))
                continue;
            if (wordStartsOnly && i > 0 && text[i - 1].isLetterOrNumber())
                continue;
            return i;
        }
    return -1;
}

} // namespace

QStringList withMnemonics(const QStringList& texts)
{
    QSet<QChar> taken;
    QStringList result;
    for (const QString& text : texts) {
        QString marked = text;
        marked.replace(u'&', QStringLiteral("&&"));
        if (const qsizetype at = mnemonicAt(text, taken); at >= 0) {
            taken.insert(text[at].toLower());
            marked.insert(at + text.left(at).count(u'&'), u'&');
        }
        result << marked;
    }
    return result;
}
