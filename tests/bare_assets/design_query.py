"""Answers questions about the designs in an application folder's designs/.

usage: design_query.py DESIGNS_DIR QUESTION ARGS...
  title KIND           the window title: the caption, or one blank when it is empty
  place KIND CONTROL   left top width height in twips on the screen, containers added in
  buttons KIND         name and centre in twips of each picture button visible at
                       design outside containers
  bare KIND            a point in twips that no visible control covers
  pictures KIND...     every picture file the designs name, one a line
"""
import json
import sys

EMPTY_TITLE = " "  # an empty caption shows as an empty title bar
# Kinds that take no pointer events.
NOT_HIT = {"Timer", "Line"}


def load(folder, kind):
    with open(f"{folder}/{kind}.json", encoding="utf-8") as f:
        return json.load(f)


def by_name(design):
    return {c["name"]: c for c in design["controls"]}


def place(design, name):
    controls = by_name(design)
    left, top, width, height = controls[name]["rect"]
    parent = controls[name].get("container")
    while parent:
        left += controls[parent]["rect"][0]
        top += controls[parent]["rect"][1]
        parent = controls[parent].get("container")
    return left, top, width, height


def shown(control):
    return control.get("visible", True) and control["kind"] not in NOT_HIT and "rect" in control


def bare(design):
    covers = [place(design, c["name"]) for c in design["controls"] if shown(c)]
    width, height = design["client"][2], design["client"][3]
    for y in range(600, height - 600, 300):
        for x in range(600, width - 600, 300):
            if not any(l <= x < l + w and t <= y < t + h for l, t, w, h in covers):
                return x, y
    sys.exit(f"{design['kind']}: no bare background point")


def pictures(node, found):
    if isinstance(node, dict):
        if isinstance(node.get("file"), str):
            found.add(node["file"])
        for value in node.values():
            pictures(value, found)
    elif isinstance(node, list):
        for value in node:
            pictures(value, found)


def main(folder, question, *args):
    if question == "title":
        print(load(folder, args[0]).get("caption") or EMPTY_TITLE)
    elif question == "place":
        print(*(round(v) for v in place(load(folder, args[0]), args[1])))
    elif question == "buttons":
        design = load(folder, args[0])
        for c in design["controls"]:
            if c["kind"] == "ARButton" and c.get("visible", True) and not c.get("container"):
                left, top, width, height = place(design, c["name"])
                print(c["name"], round(left + width / 2), round(top + height / 2))
    elif question == "bare":
        print(*bare(load(folder, args[0])))
    elif question == "pictures":
        found = set()
        for kind in args:
            pictures(load(folder, kind), found)
        print(*sorted(found), sep="\n")
    else:
        sys.exit(f"unknown question {question}")


if __name__ == "__main__":
    main(*sys.argv[1:])
