// fDAInfo: the small information box ("Informace") whose notice the user may choose
// not to see again; the choice is a Boolean setting of the section "OBECNE".
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

class TfrmDAInfo : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAInfo(QWidget* pParent = nullptr);

    // Nothing happens for an empty text, without a main database in the environment,
    // or when the setting pParameterName (current user and program) is already true.
    // Otherwise the box is shown with the check box starting at pChecked (caption
    // pCheckBoxText when given); afterwards pChecked holds its state, which is stored
    // under pParameterName when that is not empty.
    static void Show(const QString& pText, bool& pChecked, const QString& pParameterName,
                     const QString& pCheckBoxText = QString());
    // The box shown always; the state of the check box when it closed.
    static bool Show(const QString& pText, bool pChecked);

    // Tests answer the modal box here (it is shown and closed without a loop).
    static std::function<void(TfrmDAInfo& pOkno)> OnExecModal;

    QLabel* txtText;
    QCheckBox* chkDontShowMore;
    QPushButton* btnOk;

  private:
    // 16 pixels per wrapped line of the text plus 106.
    void p_VyskaPodleTextu();
    bool p_Ukaz();
};
