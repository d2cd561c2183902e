#!/usr/bin/env python3
"""Writes the document fixtures of this folder. Run it from here; the files are
committed, so this only documents (and can rebuild) their bytes."""
import os
import random
import struct


def qstring(text):
    if text is None:
        return struct.pack('>I', 0xFFFFFFFF)
    data = text.encode('utf-16-be')
    return struct.pack('>I', len(data)) + data


def document_map(entries):
    # A QMap is written from its greatest key to its smallest.
    out = struct.pack('>I', len(entries))
    for key in sorted(entries, reverse=True):
        out += qstring(key) + struct.pack('>Ib', 10, 0) + qstring(entries[key])
    return out


def document(version, entries):
    return struct.pack('>ii', 0x4F475256, version) + document_map(entries)


def legacy(records):
    out = struct.pack('<i', 1000)
    for record in records:
        if isinstance(record, tuple):
            length, data = record
        else:
            data = record.encode('utf-8')
            length = len(data)
        out += struct.pack('<i', length) + data
    return out


LETTER = {
    'editor.source.iso': 'en',
    'editor.source.text': 'Dear reader,\nthe weather is fine.',
    'editor.target.iso': 'de',
    'editor.target.text': 'Liebe Leserin,\ndas Wetter ist schön.',
}


def write(name, data):
    with open(name, 'wb') as f:
        f.write(data)


write('letter.rvd', document(2000, LETTER))
write('empty.rvd', b'')
os.makedirs('folder.rvd', exist_ok=True)
write('folder.rvd/README', b'A folder named like a document.\n')
write('shorter-than-header.rvd', b'OGRV\x00\x00')
write('version-2001.rvd', document(2001, LETTER))
write('version-0.rvd', document(0, LETTER))
write('version-minus-5.rvd', document(-5, LETTER))
write('map-cut-short.rvd', document(2000, LETTER)[:-7])
write('string-length-beyond-end.rvd',
      struct.pack('>iiI', 0x4F475256, 2000, 1) + struct.pack('>I', 0x7FFFFFFE) + 'editor'.encode('utf-16-be'))
write('map-count-2-31.rvd',
      struct.pack('>iiI', 0x4F475256, 2000, 0x80000000) + document_map(LETTER)[4:])
write('legacy-record-overruns.rvd', legacy(['en', 'de', 'Hello', (1000, b'Hal')]))
write('legacy-inner-zero.rvd', legacy([(5, b'de\x00fr'), 'en', 'Guten Tag', 'Good day']))
write('legacy-zero-lengths.rvd', legacy([(0, b''), (0, b''), (0, b''), (-3, b'')]))
rng = random.Random(20261227)
noise = bytes(rng.randrange(256) for _ in range(4096))
assert noise[:4] != b'OGRV' and noise[:4] != struct.pack('<i', 1000)
write('random-bytes.rvd', noise)
write('plain-text.txt', 'Dear reader,\nthis is a letter, not a document.\n'.encode('utf-8'))
