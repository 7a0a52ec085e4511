#pragma once

#include "ui/BasiliBelge.h"

#include <QDialog>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The preview of a printed document: its pages as they will print, with "Yazdır" (the printer
// dialog), "PDF Kaydet" (an A4 PDF file) and zoom. Every printed document of the program opens
// here first.
class TfrmBaskiOnizleme : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBaskiOnizleme(BasiliBelge belge, QWidget *parent = nullptr);
    ~TfrmBaskiOnizleme() override;

    // Opens the preview as a modal window (through ModalGoster).
    static void Goster(const BasiliBelge &belge, QWidget *ebeveyn);

    const BasiliBelge &belge() const { return m_belge; }
    int sayfaSayisi() const;
    // Writes the PDF to the file; false (and the user told) when it could not be written.
    bool pdfKaydet(const QString &dosya);

    QPushButton *btnYazdir = nullptr;
    QPushButton *btnPdf = nullptr;
    QPushButton *btnKapat = nullptr;

private:
    void yazdir();
    void pdfSor();
    void sayfaBilgisi();

    BasiliBelge m_belge;
    QPrinter *m_yazici = nullptr;
    QPrintPreviewWidget *m_onizleme = nullptr;
    QLabel *m_sayfa = nullptr;
};
