#pragma once
// Checks shared by the tests of page windows: where a window lies, and Enter in its fields.

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QtTest>

// The window, frame included, lies within the available area of its screen.
inline bool LiesOnItsScreen(const QWidget* window)
{
    return window->screen()->availableGeometry().contains(window->frameGeometry());
}

inline QString FrameText(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect available = window->screen()->availableGeometry();
    return QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(available.width())
        .arg(available.height());
}

// Every field of the window that takes the focus: edit fields, drop-down lists, spin boxes and
// check boxes (not those of the windows it owns).
inline QList<QWidget*> FieldsOf(QWidget* window)
{
    QList<QWidget*> fields;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const bool field = qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) ||
                           qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QCheckBox*>(child);
        if (field && child->window() == window && child->isVisible() && child->isEnabled()) fields << child;
    }
    return fields;
}

// Presses Return and the keypad's Enter in every field of the window, while it stays open.
inline void PressEnterInEveryField(QWidget* window)
{
    for (QWidget* field : FieldsOf(window)) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        if (!window->isVisible()) return;
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        if (!window->isVisible()) return;
    }
}
