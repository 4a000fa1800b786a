#pragma once
// "Ethernet Mask Information": the Ethernet access profiles. A profile says whether its rules
// compare the VLAN, the source or destination MAC address under a mask, the 802.1p priority and
// the Ethernet type. The duplicate ID is refused before any other check.

#include "features/acl/acl_mask_page.h"

class TEthernetMaskInformationForm : public TAclMaskPage {
    Q_OBJECT
public:
    explicit TEthernetMaskInformationForm(const PageHost& host);

protected:
    bool CheckAdd() override;
    std::set<int> AddExclusions() const override;

private:
    bool CheckMacMask(QLineEdit* edit);

    QLineEdit* IDEdit;
    QComboBox* UseVLanComBo;
    QComboBox* MacMaskStateComBo;
    QLineEdit* MacAddMaskSourceEdit;
    QLineEdit* MacMaskDstEdit;
    QComboBox* Use8021pComBo;
    QComboBox* UseEthTypeCombo;
    QComboBox* RowStatusComBo;
};
