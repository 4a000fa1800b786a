#pragma once
// "IPv6 Mask Information": the IPv6 access profiles. A profile says whether its rules compare the
// traffic class, the flow label, and source or destination addresses under 128-bit masks (32
// hexadecimal digits). A mask left empty is not sent, whatever the mask state.

#include "features/acl/acl_mask_page.h"

class TIPv6MaskInfoForm : public TAclMaskPage {
    Q_OBJECT
public:
    explicit TIPv6MaskInfoForm(const PageHost& host);

protected:
    bool CheckAdd() override;
    std::set<int> AddExclusions() const override;
    AfterRefusal AfterRefusedDelete() const override { return AfterRefusal::ReadTable; }

private:
    bool CheckMask(QLineEdit* edit);

    QLineEdit* edtMaskID;
    QComboBox* cbxMaskState;
    QLineEdit* edtSrcMask;
    QLineEdit* edtDstMask;
};
