#!/usr/bin/env python3
"""Checks the manifest a Windows program carries: windows-manifest.py
<manifest.xml> <version>. Windows 10 and 11 as supported systems, so that
Windows runs it without compatibility shims, and the DPI awareness Qt 6
sets itself (QWindowsContext::setProcessDpiV2Awareness, per-monitor v2).
Prints what differs and fails if anything does."""
import sys
import xml.etree.ElementTree as tree

root = tree.parse(sys.argv[1]).getroot()
version = sys.argv[2]


def find(namespace, name):
    return list(root.iter(f"{{{namespace}}}{name}"))


problems = []
identity = find("urn:schemas-microsoft-com:asm.v1", "assemblyIdentity")
if not identity or identity[0].get("version") != version:
    problems.append(f"assemblyIdentity version is not {version}")
supported = {element.get("Id") for element in find("urn:schemas-microsoft-com:compatibility.v1", "supportedOS")}
if "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" not in supported:
    problems.append(f"supportedOS lacks Windows 10 and 11: {sorted(supported)}")
awareness = [element.text for element in find("http://schemas.microsoft.com/SMI/2016/WindowsSettings", "dpiAwareness")]
if awareness != ["PerMonitorV2"]:
    problems.append(f"dpiAwareness is {awareness}, not Qt 6's PerMonitorV2")
aware = [element.text for element in find("http://schemas.microsoft.com/SMI/2005/WindowsSettings", "dpiAware")]
if aware != ["true/pm"]:
    problems.append(f"dpiAware is {aware}, not per monitor (true/pm)")
print("; ".join(problems))
sys.exit(1 if problems else 0)
