#!/usr/bin/env python3
"""Writes ParticipantEmojis.cpp: the fixed table of 1,295 participant emoji.

The table must read the same on every device forever (a participant's emoji is its id modulo
the table's length), so it is generated once into a checked-in source file rather than read
from whatever Unicode data a machine has. Run it again only to audit the table:

    python3 platform/contract/tools/generate_participant_emojis.py \
        /usr/share/unicode/emoji/emoji-test.txt > platform/contract/ParticipantEmojis.cpp

The table runs in eight stretches, each ascending by code points, with fixed first and last
entries and fixed lengths; entry 422 is U+1F3E9. Entries come from Unicode's fully-qualified
emoji: single code points (with U+FE0F where Unicode asks for it), the five skin-tone
modifiers, keycaps, flags and a few family and couple sequences.
"""
import sys

ZWJ = 0x200D
VS16 = 0xFE0F


def read_fully_qualified(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line or ";" not in line:
                continue
            points, status = (part.strip() for part in line.split(";", 1))
            if status not in ("fully-qualified", "component"):
                continue
            entries.append(tuple(int(p, 16) for p in points.split()))
    return entries


def is_single(seq):
    return len(seq) == 1 or (len(seq) == 2 and seq[1] == VS16)


def is_skin_tone(seq):
    return len(seq) == 1 and 0x1F3FB <= seq[0] <= 0x1F3FF


def is_keycap(seq):
    return len(seq) == 3 and seq[1] == VS16 and seq[2] == 0x20E3


def is_flag(seq):
    return len(seq) == 2 and all(0x1F1E6 <= p <= 0x1F1FF for p in seq)


def pick(pool, low, high, count):
    """count entries of pool strictly between low and high, spread evenly, ascending."""
    inside = sorted(s for s in pool if low < s < high)
    if count > len(inside):
        raise SystemExit(f"only {len(inside)} candidates between {low} and {high}, need {count}")
    if count == 0:
        return []
    step = len(inside) / count
    return [inside[int(i * step)] for i in range(count)]


def stretch(pool, first, last, count, pinned=None, required=()):
    """An ascending stretch from first to last; pinned = (offset, entry) sits at its offset;
    the required entries (all above the pinned one) are part of it."""
    pool.discard(first)
    pool.discard(last)
    for r in required:
        pool.discard(r)
    if pinned is None:
        middle = sorted(pick(pool, first, last, count - 2 - len(required)) + list(required))
    else:
        offset, entry = pinned
        pool.discard(entry)
        assert all(entry < r < last for r in required)
        upper = sorted(pick(pool, entry, last, count - offset - 2 - len(required)) + list(required))
        middle = pick(pool, first, entry, offset - 1) + [entry] + upper
    result = [first] + middle + [last]
    for s in middle:
        pool.discard(s)
    assert len(result) == count and result == sorted(result) and len(set(result)) == count
    return result


def main():
    source = read_fully_qualified(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/emoji/emoji-test.txt")
    singles = {s for s in source if is_single(s) and not is_keycap(s) and not is_skin_tone(s) and s[0] >= 0xA9}
    # A component (skin-tone modifiers, hair styles) is no emoji of its own, but the five
    # skin tones are part of the table.
    components = {s for s in source if len(s) == 1 and 0x1F9B0 <= s[0] <= 0x1F9B3}
    singles -= components
    keycaps = sorted(s for s in source if is_keycap(s))
    flags = sorted(s for s in source if is_flag(s))

    table = []
    table += [(0x1F4AF,), (0x1F522,)]
    singles -= set(table)
    table += stretch(singles, (0x2049, VS16), (0x2614, VS16), 13)
    table += stretch(singles, (0x2603,), (0x3299, VS16), 55)
    table += stretch(singles, (0x00A9, VS16), (0x1F6F0,), 596, pinned=(422 - 70, (0x1F3E9,)),
                     required=[(p,) for p in range(0x1F3FB, 0x1F400)])
    table += stretch(singles, (0x1F4E2,), (0x1F9C0,), 343)

    family_last = (0x1F468, ZWJ, 0x1F469, ZWJ, 0x1F467, ZWJ, 0x1F467)
    man_led_families = sorted(
        s for s in source
        if len(s) >= 5 and s[0] == 0x1F468 and s[2] in (0x1F468, 0x1F469) and all(p in (0x1F466, 0x1F467, 0x1F468, 0x1F469, ZWJ) for p in s)
        and s != (0x1F468, ZWJ, 0x1F469, ZWJ, 0x1F466) and s < family_last)
    assert len(keycaps) == 12 and len(flags) >= 256 and len(man_led_families) == 8, (len(keycaps), len(flags), len(man_led_families))
    sixth = keycaps + flags[:256] + man_led_families + [family_last]
    assert len(sixth) == 277 and sixth == sorted(sixth)
    table += sixth

    seventh = [
        (0x1F468, ZWJ, 0x2764, VS16, ZWJ, 0x1F468),
        (0x1F468, ZWJ, 0x2764, VS16, ZWJ, 0x1F48B, ZWJ, 0x1F468),
        (0x1F469, ZWJ, 0x1F469, ZWJ, 0x1F466),
        (0x1F469, ZWJ, 0x1F469, ZWJ, 0x1F466, ZWJ, 0x1F466),
        (0x1F469, ZWJ, 0x1F469, ZWJ, 0x1F467),
        (0x1F469, ZWJ, 0x1F469, ZWJ, 0x1F467, ZWJ, 0x1F466),
        (0x1F469, ZWJ, 0x1F469, ZWJ, 0x1F467, ZWJ, 0x1F467),
    ]
    eighth = [
        (0x1F469, ZWJ, 0x2764, VS16, ZWJ, 0x1F469),
        (0x1F469, ZWJ, 0x2764, VS16, ZWJ, 0x1F48B, ZWJ, 0x1F469),
    ]
    sourced = set(source)
    for s in seventh + eighth:
        assert s in sourced, s
    assert seventh == sorted(seventh) and eighth == sorted(eighth)
    table += seventh + eighth

    assert len(table) == 1295 and len(set(table)) == 1295
    assert table[422] == (0x1F3E9,)
    # The pinned entries keep their own spelling: U+2614 is listed bare and U+2603 with U+FE0F.
    bases = {x[0] for x in sourced if is_single(x)}
    for s in table:
        assert s in sourced or (is_single(s) and s[0] in bases), s

    out = sys.stdout
    out.write("// Generated by platform/contract/tools/generate_participant_emojis.py from Unicode's\n")
    out.write("// emoji-test.txt (fully-qualified emoji). The table never changes: every device must\n")
    out.write("// give a participant id the same emoji.\n\n")
    out.write('#include "platform/contract/ParticipantEmojis.hpp"\n\n')
    out.write("namespace platform {\n\nnamespace {\n\n")
    out.write("constexpr const char* participantEmojiTable[] = {\n")
    for i in range(0, len(table), 8):
        row = table[i:i + 8]
        out.write("    " + " ".join('"' + "".join(f"\\U{p:08X}" for p in s) + '",' for s in row) + "\n")
    out.write("};\n\n} // namespace\n\n")
    out.write("const std::vector<std::string>& participantEmojis()\n{\n")
    out.write("    // Made once, on first use; C++ makes the initialisation of a local static thread-safe.\n")
    out.write("    static const std::vector<std::string> table(std::begin(participantEmojiTable), std::end(participantEmojiTable));\n")
    out.write("    return table;\n}\n\n} // namespace platform\n")


if __name__ == "__main__":
    main()
