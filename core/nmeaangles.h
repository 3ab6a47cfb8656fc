#pragma once

// Angles in the NMEA form ddmm.mmmm (dddmm.mmmm for longitudes) and decimal
// degrees. -1.0 stands for an unknown angle and passes through unchanged.

// ddmm.mmmm to decimal degrees.
double nmeaToDegrees(double value);
// Decimal degrees to ddmm.mmmm.
double degreesToNmea(double degrees);
