// fDAInfoVrak: "InfoVrak služby MA ZUZU" - the notices of the car-wreck service.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmDAInfoVrak : public QDialog {
    Q_OBJECT
  public:
    TfrmDAInfoVrak(const QString& pMainMsg, const QStringList& pList, QWidget* pParent = nullptr);
    static void p_Show(const QString& pMainMsg, const QStringList* pList, bool pError);
    // The text of the memo: an empty line and "-- " with every item.
    static QString TextSeznamu(const QStringList& pList);
    // Sees the form before it runs (tests).
    static std::function<void(TfrmDAInfoVrak&)> OnShow;
    QLabel* lblZprava;
    QPlainTextEdit* memSeznam;
    QPushButton* btnOk;
};
