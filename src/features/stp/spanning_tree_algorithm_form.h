#pragma once
// "Spanning Tree Algorithm": spanning tree on or off. Switching it on makes the switch compute
// the tree, which takes a while: the page asks first, and a progress window that starts the
// write itself keeps the user waiting.

#include <QString>

#include "pages/kit/feature_page.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;

class TSpanningTreeAlgorithmForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TSpanningTreeAlgorithmForm(const PageHost& host);

public slots:
    void GetButtonClick();
    void SetButtonClick();

protected:
    void FirstRead() override;

private:
    QxSNMPRequest2Edits* algorithm_;
    // A refused write, shown again once the read after it has reported, so that the read's line
    // does not hide it.
    QString refusal_;
    QComboBox* ComboBox1;
    QPushButton* GetButton;
    QPushButton* SetButton;
    QStatusBar* StatusBar1;
    QLabel* statusPanel_;  // the status bar's first panel: the binding's message target
};
