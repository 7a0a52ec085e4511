#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The text of a PDF file as pdftotext reads it (with its layout kept); sayfa > 0 reads that page
// only.
inline QString PdfMetni(const QString &dosya, int sayfa = 0)
{
    QStringList arg{QStringLiteral("-layout")};
    if (sayfa > 0)
        arg << QStringLiteral("-f") << QString::number(sayfa) << QStringLiteral("-l")
            << QString::number(sayfa);
    arg << dosya << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), arg);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
