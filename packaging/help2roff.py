#!/usr/bin/env python3
"""Writes a manual page from a program's --help text, so that the two never differ.

    help2roff.py --name ksw-sim --summary "simulated switch" --version 1.35 \
                 --date 2026-12-13 --output ksw-sim.1 -- build/bin/ksw-sim --help

The text's shape (both programs keep to it):
  "Usage: PROGRAM ARGS"            the synopsis
  lines up to the first blank one  the description
  a line ending with ':'           a section (a line ending with ':' at the top level)
  "  TAG   text"                   an option (or a variable, a file): two blanks, the tag, two or
                                   more blanks, its text; lines indented to the text's column
                                   continue it. "  -OPTION ARG" alone: its text follows below
  other indented lines             shown as they stand
  other lines                      a paragraph
"""

import argparse
import re
import subprocess
import sys

# "  TAG  text" (a tag of words with single blanks, then two or more blanks), or an option alone.
OPTION = re.compile(r"^  (\S+(?: \S+)*?)\s{2,}(\S.*)$")
BARE_OPTION = re.compile(r"^  ([-/]\S*(?: \S+)*)$")


def escape(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def convert(lines, name, summary, version, date):
    out = [
        f'.TH {name.upper()} 1 "{date}" "{name} {version}" "User Commands"',
        ".SH NAME",
        f"{escape(name)} \\- {escape(summary)}",
    ]
    if not lines or not lines[0].startswith("Usage: "):
        sys.exit("help2roff: the text does not start with \"Usage: \"")
    usage = lines[0][len("Usage: "):].split(" ", 1)
    out += [".SH SYNOPSIS", f".B {escape(usage[0])}"]
    if len(usage) > 1:
        out.append(escape(usage[1]))
    out.append(".SH DESCRIPTION")
    i = 1
    while i < len(lines) and lines[i].strip():
        out.append(escape(lines[i].strip()))
        i += 1

    state = "none"  # what the last line opened: none, text, option (with its text column), verbatim
    column = 0
    section_open = False

    def close_verbatim():
        nonlocal state
        if state == "verbatim":
            out.extend([".fi", ".RE"])
            state = "none"

    for line in lines[i:]:
        if not line.strip():
            close_verbatim()
            state = "none"
            continue
        if not line.startswith(" ") and line.endswith(":"):
            close_verbatim()
            heading = re.sub(r"\s*\(.*\)", "", line[:-1])
            out.append(f".SH {escape(heading.upper())}")
            extra = re.search(r"\((.*)\)", line)
            if extra:
                out.append(escape(extra.group(1)[0].upper() + extra.group(1)[1:] + "."))
            section_open = True
            state = "none"
            continue
        option = OPTION.match(line) or BARE_OPTION.match(line)
        if option and (state != "option" or len(line) - len(line.lstrip()) == 2):
            close_verbatim()
            if not section_open:
                out.append(".SH OPTIONS")
                section_open = True
            out.extend([".TP", f".B {escape(option.group(1))}"])
            if option.lastindex == 2:
                out.append(escape(option.group(2)))
                column = len(line) - len(option.group(2))
            else:
                column = 0
            state = "option"
            continue
        indent = len(line) - len(line.lstrip())
        if state == "option" and (column == 0 or indent == column):
            out.append(escape(line.strip()))
            if column == 0:
                column = indent
            continue
        if state == "text" and indent == 0:
            out.append(escape(line))
            continue
        if indent == 0:
            close_verbatim()
            out.append(".PP")
            out.append(escape(line))
            state = "text"
            continue
        if state != "verbatim":
            # Kept as it stands, inside the option above when it belongs to one.
            out.extend([".RS", ".nf"])
            state = "verbatim"
            base = indent if column == 0 or indent < column else column
            verbatim_base = base
        out.append(escape(line[min(indent, verbatim_base):].rstrip()))
    close_verbatim()
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--name", required=True)
    parser.add_argument("--summary", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--date", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("command", nargs="+", help="the program and its --help argument")
    args = parser.parse_args()
    text = subprocess.run(args.command, check=True, capture_output=True, text=True).stdout
    page = convert(text.rstrip("\n").split("\n"), args.name, args.summary, args.version, args.date)
    with open(args.output, "w", encoding="utf-8") as file:
        file.write(page)


if __name__ == "__main__":
    main()
