#pragma once
// "IP Mask Information": the IP access profiles. A profile says whether its rules compare the
// VLAN, source or destination addresses under masks, the DSCP, and one protocol with its own
// fields (ICMP type and code, IGMP type, TCP or UDP ports under masks and TCP flags, or a
// protocol ID under a user mask). The input checks come before the duplicate ID; a refused Add
// reads the table again.

#include "features/acl/acl_mask_page.h"

class TIPMaskInformationForm : public TAclMaskPage {
    Q_OBJECT
public:
    explicit TIPMaskInformationForm(const PageHost& host);

protected:
    bool CheckAdd() override;
    std::set<int> AddExclusions() const override;
    AfterRefusal AfterRefusedAdd() const override { return AfterRefusal::ReadTable; }
    void ResetExtras() override;

private:
    bool CheckAddressMask(QLineEdit* edit);
    bool CheckHexMask(QLineEdit* edit, int digits);
    bool CheckNumber(QLineEdit* edit, int maximum);

    QLineEdit* IPIDEdit;
    QComboBox* VlanComboBox;
    QComboBox* IpAddMaskStateComboBox;
    QLineEdit* IpAddMaskSrcEdit;
    QLineEdit* IpAddMaskDstEdit;
    QComboBox* UseDSCPComBo;
    QComboBox* UseProTypeComBo;
    QComboBox* IcmpComboBox;
    QComboBox* IgmpComboBox;
    QComboBox* TCPOptionComBo;
    QComboBox* UDPOptionComBo;
    QLineEdit* TCPUDPSrcMaskEdit;
    QLineEdit* TCPUDPDstPortMaskEdit;
    QComboBox* TCPFlagBitOptionComBo;
    QLineEdit* TCPFlagBitMaskEdit;
    QComboBox* ProOptionComBo;
    QLineEdit* ProtoIDEdit;
    QLineEdit* ProIDMaskEdit;
    QComboBox* RowStatusComBo;
    QComboBox* OwnerComboBox;
};
