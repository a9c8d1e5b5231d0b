"""Splits the three-language text sources into one table per language."""
import re

from .sources import fail_on, json_bytes, read_json

LANGUAGES = ("en", "zh_CN", "zh_TW")
# A store's overlay replaces texts of the other tables, in Chinese only.
OVERLAY_PREFIX = "sdk_"
PLACEHOLDER = re.compile(r"#\d+")


def build(tables):
    files, faults, shared_keys = {}, [], {}
    for table, paths in tables.items():
        is_overlay = table.startswith(OVERLAY_PREFIX)
        languages = LANGUAGES[1:] if is_overlay else LANGUAGES
        origins = {} if is_overlay else shared_keys
        entries = {}
        for path in paths:
            for key, entry in read_json(path).items():
                fault = f"is also in {origins[key]}" if key in origins else _fault(entry, languages)
                if fault:
                    faults.append(f'{path}: "{key}" {fault}')
                else:
                    entries[key] = entry
                origins[key] = path
        for language in languages:
            table_texts = {key: entry[language] for key, entry in entries.items()}
            files[f"data/lang/{language}/{table}.json"] = json_bytes(table_texts)
    fail_on(faults)
    return files


def _fault(entry, languages):
    for language in languages:
        if not isinstance(entry, dict) or not isinstance(entry.get(language), str):
            return f"has no {language} text"
    if len({frozenset(PLACEHOLDER.findall(entry[language])) for language in languages}) > 1:
        return "has placeholders that differ between languages"
    return None
