#!/usr/bin/env python3
"""Writes kvx-sample-nmea.log: three minutes of a receiver's NMEA output at 1 Hz.

The antenna moves slowly (0.8 m/s) on a circle of 40 m radius with an RTK fix,
losing it to a float solution for a quarter of a minute in the middle. Every
epoch carries GGA, RMC, VTG, ZDA, GST, one GSA and the GSV messages for each
of GPS, GLONASS, Galileo and BeiDou, and the receiver's HDG attitude sentence
(time, yaw, pitch, roll, satellites used, base line length, status).

The output is the same on every run. Usage: make_sample_log.py [output file]
"""

import math
import os
import random
import sys

EPOCHS = 180
START = (9, 30, 0)  # UTC
DATE = (14, 5, 2024)  # day, month, year
CENTRE_LAT = 48.1173  # degrees
CENTRE_LON = 11.5167
ALTITUDE = 520.0  # metres above mean sea level
GEOID_SEPARATION = 47.0
RADIUS = 40.0  # metres
SPEED = 0.8  # metres per second
FLOAT_EPOCHS = range(84, 99)  # RTK float instead of fixed

EARTH_RADIUS = 6378137.0
KNOTS_PER_MPS = 1.0 / 0.514444

# talker, satellites (number, elevation, azimuth), numbers of a second band (+64)
CONSTELLATIONS = [
    ("GP", [(2, 63, 41), (5, 35, 302), (7, 12, 198), (9, 48, 112), (13, 22, 247),
            (15, 71, 190), (18, 8, 355), (20, 29, 76), (29, 54, 286)], True),
    ("GL", [(1, 44, 58), (2, 19, 117), (8, 66, 264), (9, 31, 329), (15, 11, 171),
            (17, 57, 12), (23, 25, 221)], False),
    ("GA", [(3, 39, 136), (5, 61, 303), (9, 15, 44), (11, 27, 219), (24, 52, 83),
            (31, 9, 268), (33, 34, 342)], False),
    ("GB", [(6, 47, 201), (9, 18, 97), (13, 69, 149), (16, 23, 311), (19, 36, 32),
            (22, 58, 255), (26, 13, 182), (36, 41, 71)], False),
]


def checksum(body):
    value = 0
    for ch in body:
        value ^= ord(ch)
    return value


def sentence(body):
    return "$%s*%02X\r\n" % (body, checksum(body))


def nmea_latitude(degrees):
    hemisphere = "N" if degrees >= 0 else "S"
    degrees = abs(degrees)
    whole = int(degrees)
    return "%02d%010.7f" % (whole, (degrees - whole) * 60.0), hemisphere


def nmea_longitude(degrees):
    hemisphere = "E" if degrees >= 0 else "W"
    degrees = abs(degrees)
    whole = int(degrees)
    return "%03d%010.7f" % (whole, (degrees - whole) * 60.0), hemisphere


def epoch_time(second):
    total = START[0] * 3600 + START[1] * 60 + START[2] + second
    return "%02d%02d%05.2f" % (total // 3600, total // 60 % 60, total % 60)


def satellites_at(second, rng):
    """Per constellation: list of (number, elevation, azimuth, snr, band)."""
    result = []
    for talker, sats, second_band in CONSTELLATIONS:
        entries = []
        for number, elevation, azimuth in sats:
            # Satellites drift across the sky by a few hundredths of a degree a second.
            el = elevation + 0.004 * second * (1 if number % 2 else -1)
            az = (azimuth + 0.006 * second) % 360
            snr = int(round(28 + 20 * math.sin(math.radians(el)) + rng.uniform(-1.5, 1.5)))
            entries.append((number, el, az, snr, 0))
            if second_band and el > 15:
                entries.append((number + 64, el, az, snr - 4, 1))
        result.append((talker, entries))
    return result


def epoch(second, rng):
    angle = SPEED / RADIUS * second
    north = RADIUS * math.sin(angle)
    east = RADIUS * (1 - math.cos(angle))
    lat = CENTRE_LAT + math.degrees(north / EARTH_RADIUS)
    lon = CENTRE_LON + math.degrees(east / (EARTH_RADIUS * math.cos(math.radians(CENTRE_LAT))))
    # The course is the tangent: it starts north and turns clockwise.
    course = (math.degrees(math.atan2(math.sin(angle), math.cos(angle))) + 360) % 360
    fixed = second not in FLOAT_EPOCHS
    noise = 0.004 if fixed else 0.06
    lat += math.degrees(rng.gauss(0, noise) / EARTH_RADIUS)
    lon += math.degrees(rng.gauss(0, noise) / EARTH_RADIUS)
    altitude = ALTITUDE + 0.15 * math.sin(angle / 2) + rng.gauss(0, noise * 1.5)

    time = epoch_time(second)
    lat_text, lat_hemi = nmea_latitude(lat)
    lon_text, lon_hemi = nmea_longitude(lon)
    knots = SPEED * KNOTS_PER_MPS + rng.uniform(-0.02, 0.02)
    kmh = knots * 1.852
    sky = satellites_at(second, rng)
    used = {talker: [s for s in entries if s[4] == 0 and s[1] > 10][:12] for talker, entries in sky}
    used_count = sum(len(v) for v in used.values())
    hdop = 0.55 + 0.02 * math.sin(second / 20.0)
    vdop = 0.85 + 0.03 * math.cos(second / 25.0)
    pdop = math.hypot(hdop, vdop)
    quality = 4 if fixed else 5
    mode = "R" if fixed else "F"

    lines = []
    lines.append(sentence("GNGGA,%s,%s,%s,%s,%s,%d,%02d,%.2f,%.3f,M,%.3f,M,%d,0001" % (
        time, lat_text, lat_hemi, lon_text, lon_hemi, quality, used_count, hdop,
        altitude, GEOID_SEPARATION, 1 + second % 2)))
    lines.append(sentence("GNRMC,%s,A,%s,%s,%s,%s,%.3f,%.2f,%02d%02d%02d,,,%s" % (
        time, lat_text, lat_hemi, lon_text, lon_hemi, knots, course,
        DATE[0], DATE[1], DATE[2] % 100, mode)))
    lines.append(sentence("GNVTG,%.2f,T,,M,%.3f,N,%.3f,K,D" % (course, knots, kmh)))
    lines.append(sentence("GNZDA,%s,%02d,%02d,%04d,00,00" % (time, DATE[0], DATE[1], DATE[2])))
    deviation = 0.010 if fixed else 0.12
    lines.append(sentence("GNGST,%s,%.3f,%.3f,%.3f,%.1f,%.3f,%.3f,%.3f" % (
        time, 0.6 + rng.uniform(0, 0.3), deviation * 1.3, deviation * 0.9,
        30 + rng.uniform(-5, 5), deviation * 1.1, deviation, deviation * 1.8)))
    for talker, _ in sky:
        ids = ["%02d" % s[0] for s in used[talker]]
        ids += [""] * (12 - len(ids))
        lines.append(sentence("%sGSA,A,3,%s,%.2f,%.2f,%.2f" % (
            talker, ",".join(ids), pdop, hdop, vdop)))
    for talker, entries in sky:
        count = (len(entries) + 3) // 4
        for message in range(count):
            fields = []
            for number, el, az, snr, _ in entries[message * 4:message * 4 + 4]:
                fields.append("%02d,%02d,%03d,%02d" % (number, round(el), round(az) % 360, snr))
            lines.append(sentence("%sGSV,%d,%d,%02d,%s" % (
                talker, count, message + 1, len(entries), ",".join(fields))))
    # A dual-antenna heading: the base line points a little off the course.
    yaw = (course + 2.5 + rng.gauss(0, 0.05 if fixed else 0.4)) % 360
    pitch = 0.6 + 0.3 * math.sin(angle) + rng.gauss(0, 0.03)
    roll = -0.9 + 0.2 * math.cos(angle) + rng.gauss(0, 0.03)
    lines.append(sentence("GNHDG,%s,%.2f,%.2f,%.2f,%d,%.3f,%d" % (
        time, yaw, pitch, roll, used_count, 1.002, quality)))
    return lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "kvx-sample-nmea.log")
    rng = random.Random(20240514)
    with open(target, "w", newline="", encoding="ascii") as out:
        for second in range(EPOCHS):
            out.writelines(epoch(second, rng))


if __name__ == "__main__":
    main()
