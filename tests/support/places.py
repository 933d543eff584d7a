"""The places of places.txt, by name: (left, top, width, height) for an
area, (x, y) for a point."""

import os


def _read():
    places = {}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "places.txt")) as table:
        for line in table:
            fields = line.split("#", 1)[0].split()
            if fields:
                places[fields[0]] = tuple(int(value) for value in fields[1:])
    return places


PLACES = _read()
