#include "pages/kit/refuse_input.h"

#include <QWidget>

#include "platform/message_box.h"

void RefuseInput(QWidget* owner, const QString& message, QWidget* focus)
{
    ShowMessage(owner, message);
    if (focus && focus->isEnabled()) focus->setFocus();
}
