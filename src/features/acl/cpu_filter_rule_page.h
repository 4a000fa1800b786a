#pragma once
// The CPU filter's rule pages: rules of the profiles that filter what the switch's own CPU
// receives, built on the rule-page base (acl_rule_page.h) with what they have in common:
//   - the ID edits "Profile ID" (ProfileIDEdit) and "Access ID" (AccessEdit), 1 to 200 each, and
//     their messages; the fields with their check boxes, then "Permit" (deny or permit, no
//     mirror) and "Row Status", each with its box; a "Close" button (Button1);
//   - no priority or DSCP fields; the port panel of 32 boxes in 12 columns;
//   - Add: after the rule checks, no row with both IDs ("... the same Profile ID and Access
//     ID ..."), then, on the pages that name one, the VLAN field checked ("VLAN option must be
//     checked and input a specific VLAN."), then permit checked and row status on createAndGo;
//   - Edit writes the checked fields and the port list, and "Permit" always on the pages that
//     say so; Delete sends "Row Status" = 6 and then the port list as it shows the row.
//
// A page: derives with its CpuRule, adds its fields (AddEditField/AddComboField, in list order),
// calls AddPermitAndRowStatus(), and implements CheckRule from RefuseMissingIds,
// RefuseEmptyChecked(..., kSomeCheckFieldIsEmpty), its own checks and RefuseWithoutPort.

#include "features/acl/acl_rule_page.h"

class TCpuFilterRulePage : public TAclRulePage {
    Q_OBJECT
protected:
    struct CpuRule {
        int ports;
        int permit;
        int rowStatus;
        int vlan = -1;                   // the field an Add requires checked; -1: none
        bool permitOnEveryEdit = false;  // an Edit sends "Permit" whatever its box shows
    };

    TCpuFilterRulePage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table, const CpuRule& rule);
    // The last fields, with their initial items; then the page is ready.
    void AddPermitAndRowStatus();

    static const QString kSomeCheckFieldIsEmpty;
    bool RefuseMissingIds();

    bool CheckAdd() override;
    std::set<int> EditKeeps() const override;
    std::set<int> DeleteKeeps() const override;

private:
    CpuRule rule_;
};
