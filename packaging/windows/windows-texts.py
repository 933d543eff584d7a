"""Writes the Windows zip's README.txt and LICENSE.txt with Windows' line
ends (Notepad before Windows 10 1809 shows LF files as one line):

    python3 windows-texts.py <project> <version> <output folder>

The README is made of the parts of README.md between the lines
"<!-- Windows README -->" and "<!-- end of Windows README -->", in their
order, as plain text within 78 columns, which Notepad shows unwrapped: no
Markdown marks, links as their text, a table as one block a row, so the
text is kept once, in README.md.
"""

import pathlib
import re
import sys
import textwrap

WIDTH = 78
PART = re.compile(r"<!-- Windows README -->\n(.*?)<!-- end of Windows README -->", re.S)


def plain(line):
    """A line without code marks, bold marks and link targets."""
    line = line.replace("`", "").replace("**", "")
    return re.sub(r"\[([^]]*)\]\([^)]*\)", r"\1", line)


def cells(row):
    return [cell.strip() for cell in row.strip().strip("|").split("|")]


def table_blocks(rows):
    """Each row under its first cell, or the row before's when that is
    empty, as the headings and cells of the others."""
    headings, *body = [cells(row) for row in rows if not re.fullmatch(r"\|[-|]+\|", row.strip())]
    lines = []
    for row in body:
        if row[0]:
            lines.append(row[0])
        pairs = ", ".join(f"{heading}: {cell}" for heading, cell in zip(headings[1:], row[1:]))
        lines += textwrap.wrap(pairs, WIDTH, initial_indent="  ", subsequent_indent="  ",
                               break_on_hyphens=False)
    return lines


def part_text(part):
    lines, table = [], []
    for line in [plain(line) for line in part.splitlines()] + [""]:
        if line.startswith("|"):
            table.append(line)
            continue
        if table:
            lines += table_blocks(table)
            table = []
        heading = re.fullmatch(r"#+ (.*)", line)
        if heading:
            lines += [heading[1], "-" * len(heading[1])]
        else:
            lines.append(line)
    return "\n".join(lines).strip()


def main():
    project, version, output = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    parts = PART.findall((project / "README.md").read_text(encoding="utf-8"))
    if not parts:
        sys.exit("README.md marks no part for the Windows README")
    title = f"Bankwright {version} for 64-bit Windows"
    readme = "\n\n".join([f"{title}\n{'=' * len(title)}"] + [part_text(part) for part in parts]) + "\n"
    too_wide = [line for line in readme.splitlines() if len(line) > WIDTH]
    if too_wide:
        sys.exit(f"README.txt would have lines wider than {WIDTH} columns: {too_wide}")
    output.mkdir(parents=True, exist_ok=True)
    license_text = (project / "LICENSE").read_text(encoding="utf-8")
    for name, text in (("README.txt", readme), ("LICENSE.txt", license_text)):
        text = text.replace("\r\n", "\n").replace("\n", "\r\n")
        (output / name).write_bytes(text.encode("utf-8"))


main()
