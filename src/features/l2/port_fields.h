#pragma once
// What the trunk, mirror and segmentation pages share about the port a user types or sees:
// the fields that take digits only, and the unit and port a port number stands for.
//
//   AcceptDigitsOnly(portEdit);                   // anything else typed or pasted goes, with a beep
//   portEdit->setText(PortTextOf(number, 64));    // "0" for no port

#include <QString>

class QLineEdit;

// Typing or pasting anything but the digits 0 to 9 into the field leaves it as it was, with a beep.
void AcceptDigitsOnly(QLineEdit* edit);

// A port number seen as a unit and a port within it, the unit `stride` numbers wide: unit 1 holds
// 1 to stride. 0 is no port (unit 0, port 0).
struct UnitAndPort {
    int unit = 0;
    int port = 0;
};
UnitAndPort UnitAndPortOf(int number, int stride);
// The port part as the pages show it.
QString PortTextOf(int number, int stride);
