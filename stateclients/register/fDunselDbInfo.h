// fDunselDbInfo: the information window about the register database DUNSEL: what it
// holds, where the public registers can be searched online, and the product page.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTabWidget>

class TfrmDunselDbInfo : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDunselDbInfo(QWidget* pParent = nullptr);
    QLabel* lblRzInfo;
    QTabWidget* pcInfo;
    // Shows the window modally; pLblRzInfo shows the line about the facility register.
    static void OpenForm(bool pLblRzInfo);

    // The online searches of the three registers and the product page (settings; the
    // program may change them; an empty address shows no link).
    static QString& UrlRes();
    static QString& UrlRzp();
    static QString& UrlZarizeni();
    static QString& UrlProdukt();

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
