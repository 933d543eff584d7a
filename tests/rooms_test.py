"""Each room of the code includes only its own headers and those of the
rooms it links, as its CMake target says:

    rooms_test.py ROOT ROOM=LINKED,... ...

ROOM and LINKED are folders below ROOT (ui/controls, convert). A room's
links count with the rooms those link, in turn. Exits 1 naming each include
that crosses to a room not linked."""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def linked_rooms(room, links):
    seen, todo = set(), [room]
    while todo:
        for linked in links.get(todo.pop(), ()):
            if linked not in seen:
                seen.add(linked)
                todo.append(linked)
    return seen | {room}


def main():
    root = sys.argv[1]
    links = {}
    for argument in sys.argv[2:]:
        room, _, linked = argument.partition("=")
        links[room] = [name for name in linked.split(",") if name]
    crossings = []
    for room in links:
        allowed = linked_rooms(room, links)
        for folder, _, files in os.walk(os.path.join(root, room)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as source:
                    for included in INCLUDE.findall(source.read()):
                        owner = next((other for other in links if included.startswith(other + "/")), None)
                        if owner is not None and owner not in allowed:
                            crossings.append(f"{os.path.relpath(path, root)} includes {included}, "
                                             f"but {room} does not link {owner}")
    for crossing in crossings:
        print(crossing)
    print(f"{len(links)} rooms, {len(crossings)} includes across to rooms not linked")
    return 1 if crossings else 0


if __name__ == "__main__":
    sys.exit(main())
