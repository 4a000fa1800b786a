#pragma once
// "Ping Control Table": the remote ping tests of the switch, with the dialog TPingcrtlEditForm.

#include "features/tools/test_control_form.h"

class TPingctrlTableForm : public TTestControlForm {
    Q_OBJECT
public:
    explicit TPingctrlTableForm(const PageHost& host);
};
