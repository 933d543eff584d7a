"""The places of places.txt, by name: (left, top, width, height) for an
area, (x, y) for a point.

    places.py NAME     prints a place's numbers, blank-separated
    places.py --header prints them as the C++ header test_places.h
"""

import os
import sys


def _read():
    places = {}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "places.txt")) as table:
        for line in table:
            fields = line.split("#", 1)[0].split()
            if fields:
                places[fields[0]] = tuple(int(value) for value in fields[1:])
    return places


PLACES = _read()


def _constant(name):
    """main-area becomes kMainArea."""
    return "k" + "".join(word[:1].upper() + word[1:] for word in name.split("-"))


def _header():
    lines = ["// Written at configure time from tests/support/places.txt.", "#pragma once", "",
             "#include <QPoint>", "#include <QRect>", "", "namespace bankwright::test {", ""]
    for name, values in PLACES.items():
        if len(values) not in (2, 4):
            raise SystemExit(f"places.txt: {name} is neither an area nor a point")
        kind = "QRect" if len(values) == 4 else "QPoint"
        lines.append(f"inline constexpr {kind} {_constant(name)}{{{', '.join(map(str, values))}}};")
    lines += ["", "}  // namespace bankwright::test"]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    if sys.argv[1:] == ["--header"]:
        sys.stdout.write(_header())
    elif len(sys.argv) == 2 and sys.argv[1] in PLACES:
        print(*PLACES[sys.argv[1]])
    else:
        raise SystemExit(f"usage: places.py NAME | --header (names: {', '.join(PLACES)})")
