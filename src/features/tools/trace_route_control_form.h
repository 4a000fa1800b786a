#pragma once
// "Control Table" of Trace Route: the switch's traceroute tests, with the dialog
// TTraceRouteEditorForm.

#include "features/tools/test_control_form.h"

class TTraceRouteControlForm : public TTestControlForm {
    Q_OBJECT
public:
    explicit TTraceRouteControlForm(const PageHost& host);
};
