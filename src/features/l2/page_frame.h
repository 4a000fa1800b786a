#pragma once
// How the layer-2 pages are arranged: what the page shows and edits on the left, its buttons in a
// column on the right (under the "Samples" count of a table page), its message area along the
// bottom; and the panels of unit 1's ports they are built from.
//
//   auto* samples = SamplesCount(this, list);
//   ArrangePage(this, content, {BT_Get, BT_Set}, StatusBar1, samples);

#include <QList>
#include <QString>

class QLabel;
class QLayout;
class QPushButton;
class QWidget;
class QxListView;
class QxSNMPRequest2Edits;
class TStackingPortUitForm;

// The list's row count as the "Samples" field shows it: named StaticText1, following the list.
QLabel* SamplesCount(QWidget* page, QxListView* list);

void ArrangePage(QWidget* page, QLayout* content, const QList<QPushButton*>& buttons, QWidget* messageArea,
                 QLabel* samples = nullptr);

// A port panel filling `container`: unit 1 of the model the pages show, 32 boxes in `columns`.
TStackingPortUitForm* UnitOnePortPanel(QWidget* container, const QString& name, int columns);
// The ports of that unit, which master and target ports are checked against.
int UnitOnePortCount();
